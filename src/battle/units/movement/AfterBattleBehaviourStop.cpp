/*
 * Raises the start event, halts a moving unit and raises the end event, all within StartWork.
 * Exchanging the flag keeps a nested call from raising either event twice.
 */
#include "battle/units/movement/AfterBattleBehaviourStop.h"

#include "battle/units/movement/MoveBase.h"

namespace brimhold {

ENGINE_REGISTER(AfterBattleBehaviourStop)

void AfterBattleBehaviourStop::StartWork() {
    if (std::exchange(isWork, true)) return;
    OnStartWork.Raise();
    if (const auto move = object->Get<MoveBase>(); move && move->IsMoveNow()) move->Stop();
    StopWork();
}

void AfterBattleBehaviourStop::StopWork() {
    if (std::exchange(isWork, false)) OnEndWork.Raise();
}

}  // namespace brimhold
