/*
 * Runs units by a scripted list of actions and checks order, limits, failures and what the end of
 * a fight leaves behind. A script is written as text under the unit's behaviour component, and
 * entering the Battle state starts it. Event actions write their index to a shared trace, so the
 * trace string is the history of the run: "014" means that actions 0, 1 and 4 ran in that order.
 */
#include "battle/units/movement/MoveBase.h"
#include "battle/units/script/EventUnitBattleBehaviourAction.h"
#include "battle/units/script/UnitBattleBehaviour.h"
#include "support/ArenaTest.h"

namespace brimhold {
namespace {

class BattleScriptTest : public ArenaTest {
protected:
    /// Starts a fight of a scripted unit. Each event action notes its index in `trace`.
    void Fight(const std::string& script) {
        // The script is appended right after the colon, so it has to begin with a line break and
        // be indented to count as the component's content.
        unit = Place("MeleeAlly", {}, "UnitBattleBehaviour:" + script);
        Step();
        behaviour = unit->object->Get<UnitBattleBehaviour>();
        // The list ends at the first index without an action. Listeners must be in place before
        // the state changes, since the first round runs inside SetState.
        for (int index = 0; behaviour->GetAction(index); ++index) {
            if (auto* event = dynamic_cast<EventUnitBattleBehaviourAction*>(behaviour->GetAction(index))) {
                event->doActionEvent.Add([this, index] { trace += std::to_string(index); });
            }
        }
        Brain(unit)->SetState(BattleUnitState::Battle);
    }

    Ref<Health> unit;
    Ref<UnitBattleBehaviour> behaviour;
    std::string trace;
};

TEST_F(BattleScriptTest, GoesRoundOnceAFrameByEachActionsRules) {
    Fight(R"(
  actions:
    - EventUnitBattleBehaviourAction: {additionalData: {IsEnabled: false}}
    - EventUnitBattleBehaviourAction: {additionalData: {MaxCompleteCount: 2}}
    - DontMoveUnitBattleBehaviourAction
    - EventUnitBattleBehaviourAction: {additionalData: {ChanceDoAction: 0}}
    - EventUnitBattleBehaviourAction: {additionalData: {description: Taunt}})");
    EXPECT_EQ(trace, "014") << "the first action runs whatever its rules say";
    // Round two adds "14", as the disabled action is now skipped. In round three action 1 has used
    // up its two runs and only "4" is added. The zero chance keeps 3 out throughout.
    ASSERT_TRUE(RunUntil([&] { return trace.size() >= 6; }, 0.1f));
    EXPECT_EQ(trace, "014144");
    EXPECT_EQ(behaviour->GetAction(4)->Name(), "Taunt(EventUnitBattleBehaviourAction)");
}

TEST_F(BattleScriptTest, ANewFightDoesNotInheritTheLastOnesDeferredAction) {
    Fight("\n  actions: [EventUnitBattleBehaviourAction, {DelayUnitBattleBehaviourAction: {waitTime: 1}}]");
    // Skips the delay just before the fight ends, which leaves a next action pending across the
    // restart.
    behaviour->SkipCurrentAction();
    Brain(unit)->SetState(BattleUnitState::Idle);
    Brain(unit)->SetState(BattleUnitState::Battle);
    Step(1, 0.25f);
    RunFor(0.9f);
    // One zero comes from each start and the third from the new fight's own delay of 1 second,
    // which ends within the 1.15 that were run. A leftover action would add another.
    EXPECT_EQ(trace, "000");
}

TEST_F(BattleScriptTest, WalksWaitsAndDiesInOnePass) {
    Spawn("{position: [4, 0, 0], rotation: [0, 200, 0], /Registry: {SceneObjectsRegistry: {ID: Post, component: ..}}}");
    Fight(R"(
  oneCycle: true
  actions:
    - GoToPositionUnitBattleBehaviourAction: {transformById: Post, rotateOnComplete: true}
    - DelayUnitBattleBehaviourAction: {waitTime: 1}
    - DeathUnitBattleBehaviourAction)");
    EXPECT_TRUE(Brain(unit)->IsActionAnimationNow());
    ASSERT_TRUE(RunUntil([&] { return behaviour->LastActionIsSuccess(); }));
    EXPECT_GT(unit->transform->Position().x, 3);
    // The delay of 1 second is still running at 0.9, which gives the unit time to turn to the 200
    // degrees of its post. The next 0.2 ends the delay and leads to the death.
    RunFor(0.9f);
    EXPECT_NEAR(unit->transform->Euler().y, 200, 1);
    EXPECT_FALSE(unit->IsDeath());
    RunFor(0.2f);
    // A scripted death counts as dead but not as killed.
    EXPECT_TRUE(unit->IsDeath() && !unit->IsKilled());
}

TEST_F(BattleScriptTest, ATimeOutFailsAnActionOnceAndANecessaryOneIsRetried) {
    Fight(R"(
  oneCycle: true
  actions:
    - GoToPositionUnitBattleBehaviourAction: {position: [0, 0, 25], additionalData: {MaxCompleteTime: 0.5}}
    - EventUnitBattleBehaviourAction
    - GoToPositionUnitBattleBehaviourAction: {position: [0, 0, 15], additionalData: {MaxCompleteTime: 2, Necessarily: true}}
    - EventUnitBattleBehaviourAction)");
    // The first walk cannot be done within its 0.5 seconds. Even so the event after it has not run
    // at 1.5 seconds, but it has by 5.5.
    RunFor(1.5f);
    EXPECT_EQ(trace, "");
    RunFor(4);
    EXPECT_EQ(trace, "1");
    RunFor(6);
    // The second walk is started again after its limit of 2 seconds until it arrives. Only the
    // walk repeats; a second "1" would mean that the script had gone back further.
    EXPECT_EQ(trace, "13");
    EXPECT_TRUE(errors.empty());
}

TEST_F(BattleScriptTest, TheEndOfTheFightEndsAWalkThatWasNotWaitedFor) {
    Fight(R"(
  oneCycle: true
  actions:
    - GoToPositionUnitBattleBehaviourAction: {position: [0, 0, 25], additionalData: {DontWaitComplete: true}}
    - EventUnitBattleBehaviourAction
    - DelayUnitBattleBehaviourAction: {waitTime: 9})");
    // The event has already run while the walk is under way. The long delay behind it keeps the
    // script busy until the fight is ended from outside.
    EXPECT_EQ(trace, "1");
    EXPECT_TRUE(unit->move->IsMoveNow());
    Brain(unit)->SetState(BattleUnitState::Idle);
    EXPECT_FALSE(unit->move->IsMoveNow());
    EXPECT_FALSE(Brain(unit)->IsActionAnimationNow());
}

}  // namespace
}  // namespace brimhold
