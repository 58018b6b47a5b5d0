/*
 * Refills the bar at each level start and lowers it on deaths to the share of enemy power left:
 * 125 killed of 500 gives 0.75.
 */
#include "battle/flow/hud/WavePanel.h"

#include "battle/flow/InGameManager.h"
#include "battle/flow/enemies/EnemyManager.h"
#include "battle/units/vitals/Health.h"

namespace brimhold {

ENGINE_REGISTER(WavePanel)

void WavePanel::OnStart() {
    InGameManager::OnStartLevel.Add(this, &WavePanel::ResetBar);
    Health::OnSomeDeath.Add(this, &WavePanel::UpdateBar);
}

void WavePanel::UpdateBar() {
    GlideTo(1 - InGameManager::LevelConfig().KilledShare(EnemyManager::KilledUnitsSumPower()));
}

}  // namespace brimhold
