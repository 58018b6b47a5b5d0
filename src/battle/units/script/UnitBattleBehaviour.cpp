/*
 * Drives the list of actions from the unit's battle state. Entering battle resets the counters and
 * calls DoAction; the result comes back through CompleteAction, which records it, has
 * SetNextActionIndex choose, and calls DoAction again, now or in a later frame. A clock of
 * one-second ticks can cut an action short through SkipCurrentAction. isWork gates the whole loop,
 * so a late report or timer does nothing once the fight is over.
 */
#include "battle/units/script/UnitBattleBehaviour.h"

#include "battle/spells/casting/SpellCaster.h"
#include "battle/units/combat/BattleUnitBase.h"
#include "battle/units/vitals/Health.h"
#include "core/FrameUpdateEvent.h"

namespace brimhold {

ENGINE_REGISTER(UnitBattleBehaviour)

void UnitBattleBehaviour::OnStart() {
    if (actions.empty()) {
        Log::Error("actions is empty");
        return;
    }
    battleUnit = object->Get<BattleUnitBase>();
    battleUnit->OnSetState.Add(this, &UnitBattleBehaviour::OnBattleUnitState);
    health = object->Get<Health>();
    if (!spellCaster) spellCaster = health->spellCaster;
    SpellIdToSourceData = SkillsOfEntity(health);
    for (int index = 0; index < CountOf(actions); ++index) actions[index]->Initialization(this, index);
}

UnitBattleBehaviourAction* UnitBattleBehaviour::GetAction(int actionIndex) const {
    return HasIndex(actions, actionIndex) ? actions[actionIndex].get() : nullptr;
}

void UnitBattleBehaviour::OnBattleUnitState(BattleUnitState state) {
    if (state != BattleUnitState::Battle) {
        StopActions();
        return;
    }
    // A repeated Battle state must not restart a running script. The first action is begun
    // directly, without the checks of SetNextActionIndex.
    if (std::exchange(isWork, true)) return;
    lastActionIsSuccess = false;
    currentActionIndex = 0;
    actionsCompleteCount.assign(actions.size(), 0);
    DoAction();
}

void UnitBattleBehaviour::DoAction() {
    if (!isWork) return;
    if (health->IsDeath()) {
        StopActions();
        return;
    }

    UnitBattleBehaviourAction& action = *actions[currentActionIndex];
    // The clock is set before the action begins, because an action may finish inside its DoAction
    // and CompleteAction must find the clock to stop it.
    if (const float limit = action.AdditionalData().MaxCompleteTime; limit != 0) {
        leftTimeForAction = limit;
        FrameUpdateEvent::OnSecondTick.AddUnique(this, &UnitBattleBehaviour::OnSecondTick);
    }
    action.DoAction();
    // Such an action's own reports are dropped, so it is completed here, unless the script has
    // already moved to another index during the call.
    if (action.AdditionalData().DontWaitComplete && currentActionIndex == action.ActionIndex()) {
        CompleteAction(action, true);
    }
}

void UnitBattleBehaviour::DoActionNextFrame() {
    deferredAction.Cancel();
    deferredAction = DelayCallManager::DelayCall(this, &UnitBattleBehaviour::DoAction, 0);
}

void UnitBattleBehaviour::CompleteAction(UnitBattleBehaviourAction& action, bool success) {
    if (!isWork) return;
    if (action.ActionIndex() != currentActionIndex) Log::Error("Something wrong");
    ++reportCount;
    lastActionIsSuccess = success;
    StopClock();

    // A required action that failed keeps its index and is not counted. Retrying in a later call
    // keeps one that fails at once from recursing without end.
    if (!success && action.AdditionalData().Necessarily) {
        DoActionNextFrame();
        return;
    }
    // A failure that is not retried counts towards MaxCompleteCount just as a success does.
    ++actionsCompleteCount[action.ActionIndex()];

    const Choice choice = SetNextActionIndex();
    if (choice == Choice::Ahead) DoAction();
    // A script whose actions all end at once would otherwise never let the frame end.
    if (choice == Choice::Wrapped && !oneCycle) DoActionNextFrame();
}

UnitBattleBehaviour::Choice UnitBattleBehaviour::SetNextActionIndex() {
    Choice choice = Choice::Ahead;
    // The search starts after the current action and comes to that action last: with three actions
    // and index 1 it examines 2, 0 and 1. Both 0 and 1 count as wrapped. If none qualifies, the
    // index is back where it began.
    for (int examined = 0; examined < CountOf(actions); ++examined) {
        if (++currentActionIndex == CountOf(actions)) {
            currentActionIndex = 0;
            choice = Choice::Wrapped;
        }
        const UnitBattleBehaviourAction& candidate = *actions[currentActionIndex];
        if (CanBeChosen(candidate) && candidate.RollChance()) return choice;
    }
    return Choice::None;
}

bool UnitBattleBehaviour::CanBeChosen(const UnitBattleBehaviourAction& action) const {
    const int limit = action.AdditionalData().MaxCompleteCount;
    return action.AdditionalData().IsEnabled && (limit == 0 || actionsCompleteCount[action.ActionIndex()] < limit);
}

void UnitBattleBehaviour::OnSecondTick() {
    // A limit of 3 runs out on the third tick.
    if (leftTimeForAction && --*leftTimeForAction <= 0) SkipCurrentAction();
}

void UnitBattleBehaviour::StopClock() {
    if (!std::exchange(leftTimeForAction, std::nullopt)) return;
    FrameUpdateEvent::OnSecondTick.Remove(this, &UnitBattleBehaviour::OnSecondTick);
}

void UnitBattleBehaviour::SkipCurrentAction() {
    if (!isWork) return;
    StopClock();
    UnitBattleBehaviourAction& action = *actions[currentActionIndex];
    const int reportsBefore = reportCount;
    action.StopAction();
    // Some actions report from within StopAction and others stay silent. Comparing the counter
    // gives each skip exactly one result.
    if (reportCount == reportsBefore) CompleteAction(action, false);
}

void UnitBattleBehaviour::StopActions() {
    // Lowering the flag first makes CompleteAction ignore reports sent while the actions are being
    // stopped.
    if (!std::exchange(isWork, false)) return;
    StopClock();
    deferredAction.Cancel();
    actions[currentActionIndex]->StopAction();
    for (const auto& action : actions) action->OnStopAllActions();
}

}  // namespace brimhold
