/*
 * Declares a bar driven by two events of InGameLevelManager, which it ignores until Init has given
 * it a building.
 */
#pragma once

#include <string>

#include "battle/flow/buildings/BuildingBar.h"

namespace engine {
class ParticleEmitter;
}

namespace brimhold {

/// The bar of a building's own experience.
class BuildingExp : public BuildingBar {
public:
    void Init(Ref<InGameBuilding> inGameBuilding);
    void UpdateBar(float current, float max);

private:
    void OnStart() override;
    void OnAddExperience();
    // Compares ids, so another holder's level plays nothing here.
    void OnGainLevel(const std::string& holderId);

    Ref<ParticleEmitter> fx;

    ENGINE_COMPONENT(BuildingExp, BuildingBar, (fx))
};

}  // namespace brimhold
