/*
 * Drives fill and colour together with one linear tween from 0 to 1 over the building's cooldown.
 * Init must come before StartCooldown, which reads the duration from the building.
 */
#include "battle/flow/buildings/BuildingIndCooldown.h"

#include "battle/flow/buildings/InGameBuilding.h"
#include "engine/render/WorldSprite.h"
#include "engine/tween/Tweens.h"

namespace brimhold {
namespace {

constexpr Color HalfwayColor = Color::FromBytes(255, 235, 4);

Color ProgressColor(float value) {
    // Each half of the range is stretched to 0..1: 0.25 lies midway between red and the halfway
    // colour, and at 0.5 both branches agree.
    return value < 0.5f ? Lerp(Color::Red, HalfwayColor, value * 2) : Lerp(HalfwayColor, Color::Green, value * 2 - 1);
}

}  // namespace

ENGINE_REGISTER(BuildingIndCooldown)

void BuildingIndCooldown::Init(Ref<InGameBuilding> inGameBuilding) {
    building = inGameBuilding;
    if (enableColorChange) spriteRenderer = fillTransform->object->Get<WorldSprite>();
}

void BuildingIndCooldown::StartCooldown() {
    StopCooldown();
    UpdateProgress(0);
    Tweens::Value(this, 0.f, 1, building->Cooldown(), [this](float value) { UpdateProgress(value); }).Linear();
}

void BuildingIndCooldown::StopCooldown() {
    // The bar stays at the fill it had reached.
    Tweens::Kill(this);
}

void BuildingIndCooldown::UpdateProgress(float value) {
    SetFill(value);
    if (spriteRenderer) spriteRenderer->color = ProgressColor(value);
}

}  // namespace brimhold
