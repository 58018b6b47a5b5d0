#pragma once

#include "battle/units/combat/BattleUnitBase.h"
#include "battle/units/movement/MoveBase.h"

namespace brimhold {

/// Sends its unit straight along the lane whenever it has nobody to fight.
class MarchingUnit : public Component {
private:
    /// Where along the lane the march ends.
    virtual float GoalZ() const = 0;

    void OnCreate() override;
    void OnSetState(BattleUnitState state);

    // Found on the object unless content links them.
    Ref<BattleUnitBase> unitBase;
    Ref<MoveBase> moveBase;

    ENGINE_COMPONENT(MarchingUnit, Component, (unitBase, moveBase))
};

}  // namespace brimhold
