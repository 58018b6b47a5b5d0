#pragma once

#include "core/Prelude.h"

namespace engine {
class ParticleEmitter;
class WorldSprite;
}  // namespace engine

namespace brimhold {

/// Points out the building whose cards are on offer, and celebrates the pick.
class BuildingLvlUp : public Component {
public:
    void ShowLvlPlace();
    void HideLvlPlace();
    void PlayLvlFx();
    void StopLvlFx();

private:
    Ref<WorldSprite> lvlUpSprite;
    Ref<ParticleEmitter> lvlUpFx;

    ENGINE_COMPONENT(BuildingLvlUp, Component, (lvlUpSprite, lvlUpFx))
};

}  // namespace brimhold
