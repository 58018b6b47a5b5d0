/*
 * Listens to the unit's state and, at each change to Idle, orders a move to the goal that the
 * subclass gives, keeping the current x so that the march runs straight along the lane.
 */
#include "battle/flow/spawning/MarchingUnit.h"

#include "battle/units/combat/BattleUnitBase.h"
#include "battle/units/movement/MoveBase.h"

namespace brimhold {

void MarchingUnit::OnCreate() {
    if (!unitBase) unitBase = object->Get<BattleUnitBase>();
    if (!moveBase) moveBase = object->Get<MoveBase>();
    unitBase->OnSetState.Add(this, &MarchingUnit::OnSetState);
}

void MarchingUnit::OnSetState(BattleUnitState state) {
    if (state == BattleUnitState::Idle) moveBase->MoveTo(Vec3{transform->Position().x, 0, GoalZ()});
}

}  // namespace brimhold
