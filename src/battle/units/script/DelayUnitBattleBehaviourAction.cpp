/*
 * Holds the script at this step until a timer reports success.
 */
#include "battle/units/script/DelayUnitBattleBehaviourAction.h"

#include "battle/units/combat/BattleUnitBase.h"
#include "battle/units/script/UnitBattleBehaviour.h"

namespace brimhold {

ENGINE_REGISTER(DelayUnitBattleBehaviourAction)

void DelayUnitBattleBehaviourAction::DoAction() {
    if (unitBattleBehaviour->battleUnit->IsActionAnimationNow()) Log::Warning("IsActionAnimationNow");
    // A repeated step drops its earlier timer, so that an old one cannot report for the new wait.
    waitDelay.Cancel();
    waitDelay = DelayCallManager::DelayCall(
        this, [this] { Report(true); }, waitTime);
}

}  // namespace brimhold
