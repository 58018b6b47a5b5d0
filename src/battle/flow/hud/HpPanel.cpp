/*
 * Follows the health of the current level's wall, which is looked up afresh at each level start,
 * and listens to its changes until the level finishes.
 */
#include "battle/flow/hud/HpPanel.h"

#include "battle/flow/InGameManager.h"
#include "battle/flow/army/PlayerWall.h"
#include "battle/units/vitals/Health.h"
#include "engine/base/Strings.h"
#include "engine/ui/Text.h"

namespace brimhold {
namespace {

constexpr float FullBar = 100;

}  // namespace

ENGINE_REGISTER(HpPanel)

void HpPanel::OnStart() {
    InGameManager::OnStartLevel.Add(this, &HpPanel::OnStartLevel);
    InGameManager::OnFinishLevel.Add(this, &HpPanel::OnFinishLevel);
}

void HpPanel::OnStartLevel() {
    wall = InGameManager::PlayerWall()->health;
    wall->OnChangeHealth.AddUnique(this, &HpPanel::UpdateBar);
    GlideTo(FullBar);
    countText->text = FloatText(wall->MaxHealth());
}

void HpPanel::OnFinishLevel() {
    // The wall is null when no level has started yet.
    if (wall) wall->OnChangeHealth.Remove(this, &HpPanel::UpdateBar);
}

void HpPanel::UpdateBar() {
    // Health 30 of 120 gives 0.25 and moves the bar to 25.
    GlideTo(InverseLerp(0, wall->MaxHealth(), wall->CurrentHealth()) * FullBar);
    countText->text = FloatText(wall->CurrentHealth());
}

}  // namespace brimhold
