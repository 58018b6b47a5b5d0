#include "battle/flow/hud/HpPanel.h"

#include "battle/flow/InGameManager.h"
#include "battle/flow/army/PlayerWall.h"
#include "battle/units/vitals/Health.h"
#include "engine/ui/Text.h"

namespace brimhold {
namespace {

/// Rounded up, so that a wall that still stands never reads 0.
std::string HealthText(float health) {
    return std::to_string(CeilToInt(health));
}

}  // namespace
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
    countText->text = HealthText(wall->MaxHealth());
}

void HpPanel::OnFinishLevel() {
    if (wall) wall->OnChangeHealth.Remove(this, &HpPanel::UpdateBar);
}

void HpPanel::UpdateBar() {
    GlideTo(InverseLerp(0, wall->MaxHealth(), wall->CurrentHealth()) * FullBar);
    countText->text = HealthText(wall->CurrentHealth());
}

}  // namespace brimhold
