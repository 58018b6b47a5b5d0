#pragma once

#include "battle/units/script/UnitBattleBehaviourAction.h"

namespace brimhold {

/// Ends the unit, and with it the script.
class DeathUnitBattleBehaviourAction : public UnitBattleBehaviourAction {
public:
    void DoAction() override;

private:
    bool isTechnicDeath = true;

    ENGINE_DERIVED_RECORD(DeathUnitBattleBehaviourAction, UnitBattleBehaviourAction, (isTechnicDeath))
};

}  // namespace brimhold
