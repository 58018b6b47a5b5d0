#pragma once

#include "battle/units/script/UnitBattleBehaviourAction.h"

namespace brimhold {

/// Calls whatever content has bound to it, and succeeds at once.
class EventUnitBattleBehaviourAction : public UnitBattleBehaviourAction {
public:
    SceneEvent<> doActionEvent;
    /// For undoing it when the fight ends.
    SceneEvent<> onStopAllActionsEvent;

    void DoAction() override;
    void OnStopAllActions() override { onStopAllActionsEvent.Raise(); }

    ENGINE_DERIVED_RECORD(EventUnitBattleBehaviourAction, UnitBattleBehaviourAction,
                          (doActionEvent, onStopAllActionsEvent))
};

}  // namespace brimhold
