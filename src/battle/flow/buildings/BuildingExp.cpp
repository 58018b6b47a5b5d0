/*
 * Moves the bar towards the holder's share of the experience needed at its current level, and
 * restarts the effect when that holder gains a level. Both handlers hear about all holders, so
 * each works from the building's own holder id.
 */
#include "battle/flow/buildings/BuildingExp.h"

#include "battle/flow/InGameLevelManager.h"
#include "battle/flow/buildings/InGameBuilding.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/tween/Tweens.h"

namespace brimhold {
namespace {

constexpr float FillSeconds = 0.3f;

}  // namespace

ENGINE_REGISTER(BuildingExp)

void BuildingExp::Init(Ref<InGameBuilding> inGameBuilding) {
    building = inGameBuilding;
    UpdateBar(0, 1);
}

void BuildingExp::UpdateBar(float current, float max) {
    // 30 of 120 fills a quarter, any surplus stops at full, and a max of zero or less counts as
    // full.
    const float share = max > 0 ? Clamp01(current / max) : 1;
    Tweens::Kill(this);
    // Starting from the present fill lets a gain that arrives midway carry on without a jump.
    Tweens::Value(this, Fill(), share, FillSeconds, [this](float value) { SetFill(value); }).With(Ease::OutCubic);
}

void BuildingExp::OnStart() {
    InGameLevelManager::OnAddExperience.Add(this, &BuildingExp::OnAddExperience);
    InGameLevelManager::OnGainLevel.Add(this, &BuildingExp::OnGainLevel);
}

void BuildingExp::OnAddExperience() {
    if (!building) return;
    const std::string& holder = building->HolderUniqueId;
    const int need = InGameLevelManager::NeedExperience(InGameLevelManager::CurrentLevel(holder));
    UpdateBar(static_cast<float>(InGameLevelManager::CurrentExperience(holder)), static_cast<float>(need));
}

void BuildingExp::OnGainLevel(const std::string& holderId) {
    if (!building || holderId != building->HolderUniqueId) return;
    fx->Stop();
    fx->Play();
}

}  // namespace brimhold
