/*
 * Switches a marker sprite and a particle effect independently of each other; playing stops the
 * effect first, so a repeated call restarts it.
 */
#include "battle/flow/buildings/BuildingLvlUp.h"

#include "engine/render/ParticleEmitter.h"
#include "engine/render/WorldSprite.h"

namespace brimhold {

ENGINE_REGISTER(BuildingLvlUp)

void BuildingLvlUp::ShowLvlPlace() {
    lvlUpSprite->SetEnabled(true);
}

void BuildingLvlUp::HideLvlPlace() {
    lvlUpSprite->SetEnabled(false);
}

void BuildingLvlUp::PlayLvlFx() {
    StopLvlFx();
    lvlUpFx->Play();
}

void BuildingLvlUp::StopLvlFx() {
    lvlUpFx->Stop();
}

}  // namespace brimhold
