#include "battle/units/script/EventUnitBattleBehaviourAction.h"

namespace brimhold {

ENGINE_REGISTER(EventUnitBattleBehaviourAction)

void EventUnitBattleBehaviourAction::DoAction() {
    doActionEvent.Raise();
    // Comes last, because the report may run the next action before it returns.
    Report(true);
}

}  // namespace brimhold
