#pragma once

#include "battle/units/script/UnitBattleBehaviourAction.h"
#include "core/DelayCallManager.h"

namespace brimhold {

/// Lets the unit fight on its own for a while.
class DelayUnitBattleBehaviourAction : public UnitBattleBehaviourAction {
public:
    void DoAction() override;
    void StopAction() override { waitDelay.Cancel(); }

private:
    float waitTime = 0;

    DelayCallManager::DelayCallData waitDelay;

    ENGINE_DERIVED_RECORD(DelayUnitBattleBehaviourAction, UnitBattleBehaviourAction, (waitTime))
};

}  // namespace brimhold
