/*
 * Reports from within DoAction, so nothing is left for StopAction to end.
 */
#include "battle/units/script/DontMoveUnitBattleBehaviourAction.h"

namespace brimhold {

ENGINE_REGISTER(DontMoveUnitBattleBehaviourAction)

void DontMoveUnitBattleBehaviourAction::DoAction() {
    Report(true);
}

}  // namespace brimhold
