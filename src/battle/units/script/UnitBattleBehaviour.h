#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battle/units/combat/BattleUnitState.h"
#include "battle/units/combat/UnitSkills.h"
#include "battle/units/script/UnitBattleBehaviourAction.h"
#include "core/DelayCallManager.h"

namespace brimhold {

class BattleUnitBase;
class SpellCaster;

/// Runs a unit's script for as long as the unit is in battle, one action at a time and beside its ordinary fighting.
/// Every fight starts with the first action; the later ones are chosen in turn by their own rules.
class UnitBattleBehaviour : public Component {
public:
    // What the actions work with.
    Ref<BattleUnitBase> battleUnit;
    Ref<Health> health;
    Ref<SpellCaster> spellCaster;
    UnitSkills SpellIdToSourceData;

    bool LastActionIsSuccess() const { return lastActionIsSuccess; }
    /// Null when there is none at that index.
    UnitBattleBehaviourAction* GetAction(int actionIndex) const;

    /// Takes an action's result and moves on.
    void CompleteAction(UnitBattleBehaviourAction& action, bool success);
    /// Stops the current action, which counts as failed.
    void SkipCurrentAction();
    void StopActions();

private:
    enum class Choice { None, Ahead, Wrapped };

    void OnStart() override;
    void OnBattleUnitState(BattleUnitState state);
    void DoAction();
    void DoActionNextFrame();
    Choice SetNextActionIndex();
    bool CanBeChosen(const UnitBattleBehaviourAction& action) const;
    void OnSecondTick();
    void StopClock();

    std::vector<std::unique_ptr<UnitBattleBehaviourAction>> actions;
    /// Passes through the list once a fight instead of going round.
    bool oneCycle = false;

    bool isWork = false;
    int currentActionIndex = 0;
    /// In this fight, by action index.
    std::vector<int> actionsCompleteCount;
    /// All results ever taken; a change shows that a call has ended an action.
    int reportCount = 0;
    bool lastActionIsSuccess = false;
    std::optional<float> leftTimeForAction;
    DelayCallManager::DelayCallData deferredAction;

    ENGINE_COMPONENT(UnitBattleBehaviour, Component, (actions, oneCycle, spellCaster))
};

}  // namespace brimhold
