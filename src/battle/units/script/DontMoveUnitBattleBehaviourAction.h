#pragma once

#include "battle/units/script/UnitBattleBehaviourAction.h"

namespace brimhold {

/// A step that orders nothing and succeeds at once.
class DontMoveUnitBattleBehaviourAction : public UnitBattleBehaviourAction {
public:
    void DoAction() override;

    ENGINE_DERIVED_RECORD(DontMoveUnitBattleBehaviourAction, UnitBattleBehaviourAction, ())
};

}  // namespace brimhold
