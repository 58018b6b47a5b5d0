#pragma once

#include <string>

#include "core/Prelude.h"

namespace engine {
class ParticleEmitter;
}

namespace brimhold {

/// Takes hits in place of the health beside it. Sources add capacity to it by id; when it runs out it forgets them all.
class Shield : public Component {
public:
    float CurrentShieldCapacity() const { return currentShieldCapacity; }
    /// What all sources have given together.
    float MaxShieldCapacity() const;

    /// Replaces what the same source gave before.
    void AddShield(const std::string& sourceId, float capacity);
    /// The damage already absorbed is charged to this source first.
    void RemoveShield(const std::string& sourceId);
    void UpdateShieldCapacity(float delta);
    /// Empties it without the effect of a break.
    void Clear();

private:
    Ref<ParticleEmitter> activeShieldEffect;
    Ref<ParticleEmitter> onShieldEndEffect;
    Ref<ParticleEmitter> onShieldHitEffect;

    OrderedMap<std::string, float> shields;
    float currentShieldCapacity = 0;

    ENGINE_COMPONENT(Shield, Component, (activeShieldEffect, onShieldEndEffect, onShieldHitEffect))
};

}  // namespace brimhold
