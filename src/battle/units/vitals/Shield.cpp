/*
 * Pools the capacity of several sources into one amount, with the sum of the sources as its
 * ceiling. Hits lower the amount but not the sum, and the gap between them is the damage absorbed
 * so far.
 */
#include "battle/units/vitals/Shield.h"

#include "engine/render/ParticleEmitter.h"

namespace brimhold {

ENGINE_REGISTER(Shield)

float Shield::MaxShieldCapacity() const {
    float sum = 0;
    for (const auto& [source, capacity] : shields) sum += capacity;
    return sum;
}

void Shield::AddShield(const std::string& sourceId, float capacity) {
    // Has to be checked before the update: only at 0 is the shield down, so a second source does
    // not start the effect again.
    if (currentShieldCapacity == 0 && activeShieldEffect) activeShieldEffect->Play();
    shields[sourceId] = capacity;
    UpdateShieldCapacity(capacity);
}

void Shield::RemoveShield(const std::string& sourceId) {
    const float* capacity = shields.Find(sourceId);
    if (!capacity) return;
    const float absorbed = MaxShieldCapacity() - currentShieldCapacity;
    // With sources of 50 and 30 and 60 left, 20 is absorbed. Removing the 50 leaves 30 unspent,
    // and the update caps 60 + 30 at the remaining 30.
    const float unspent = *capacity - absorbed;
    shields.erase(sourceId);
    // The update stops at the sum of the remaining sources, which is what takes the unspent part away.
    if (unspent > 0) UpdateShieldCapacity(unspent);
}

void Shield::UpdateShieldCapacity(float delta) {
    if (delta < 0 && onShieldHitEffect) onShieldHitEffect->Play();
    currentShieldCapacity = std::max(std::min(currentShieldCapacity + delta, MaxShieldCapacity()), 0.0f);
    if (currentShieldCapacity > 0) return;
    Clear();
    if (onShieldEndEffect) onShieldEndEffect->Play();
}

void Shield::Clear() {
    shields.clear();
    currentShieldCapacity = 0;
    if (activeShieldEffect) activeShieldEffect->Stop(ParticleStop::Clear);
}

}  // namespace brimhold
