/*
 * Checks how a unit's animator holder waits for states, picks a cast animation and moves over to a
 * new model. Each test takes the holder from a dummy unit, gives it orders and reads the
 * animator's state or parameters after some frames. The holder outlives the animator it drives, so
 * settings made on one model have to be found again on the next.
 */
#include "battle/units/animation/AnimatorHolder.h"

#include "battle/units/animation/AnimationEventsHandler.h"
#include "engine/animation/Animator.h"
#include "support/ArenaTest.h"

namespace brimhold {
namespace {

using testing::ElementsAre;

using AnimatorHolderTest = ArenaTest;

TEST_F(AnimatorHolderTest, WaitsRunOnceAndMayChangeTheListFromWithin) {
    const auto holder = Dummy(HealthType::Ally, {})->object->Get<AnimatorHolder>();
    std::vector<std::string> ran;
    holder->WaitForState("Walk", 0, [&] { ran.push_back("never reached"); });
    holder->WaitForState("Idle", 0, [&] {
        ran.push_back("first");
        // The list is emptied and refilled while the holder is working through it. The third wait
        // is for the same state, but it is removed before its turn comes.
        holder->ClearWaitForStatesList();
        holder->WaitForState("None", 1, [&] { ran.push_back("added"); });
    });
    holder->WaitForState("Idle", 0, [&] { ran.push_back("cleared"); });

    // A wait is not answered at once, even though the state already holds: nothing has run after
    // 0.15 seconds, and the first callback has by 0.3.
    RunFor(0.15f);
    EXPECT_TRUE(ran.empty());
    RunFor(0.15f);
    EXPECT_THAT(ran, ElementsAre("first"));
    // A whole second more adds only the wait registered from within, so "first" does not run again
    // while the unit stays in Idle.
    RunFor(1);
    EXPECT_THAT(ran, ElementsAre("first", "added"));
}

TEST_F(AnimatorHolderTest, ACastPlaysItsOwnTriggerOrAnExtraClipOrTheDefault) {
    const struct {
        const char* animation;
        int layer;
        // "JumpAttack" has a state of its own on layer 0. "Roar" is known only as an additional
        // clip and plays through the replaceable state on layer 1, and an unknown name falls back
        // to the general cast state.
        const char* state;
    } cases[] = {{"JumpAttack", 0, "JumpAttack"}, {"Roar", 1, "ReplacableSkill"}, {"Unknown", 1, "SkillCast"}};
    for (const auto& c : cases) {
        const auto unit =
            Dummy(HealthType::Ally, {}, "AnimatorHolder: {additionalAnimations: {animations: {Roar: Scream}}}");
        const auto holder = unit->object->Get<AnimatorHolder>();
        holder->SetTriggerWithReplaceMechanic(c.animation, "SkillCast", "ReplacableSkill", "DefaultSkillAnimation",
                                              c.animation);
        Step(2);
        EXPECT_EQ(holder->Animator()->State(c.layer), c.state);
    }
}

TEST_F(AnimatorHolderTest, ANewModelGetsTheChosenRigTheSpeedsAndOnRequestTheParameters) {
    const auto holder = Dummy(HealthType::Ally, {})->object->Get<AnimatorHolder>();
    // Kept from before the swap, because the parameters are later copied from this animator after
    // the holder has let go of it.
    const Ref<Animator> first = holder->Animator();
    holder->SetAttackSpeed(3);
    holder->SetAnimatorControllerController("Archer");
    EXPECT_EQ(first->Float("AttackSpeed"), 3);
    holder->SetBool("Move", true);

    // The model comes with the rig Humanoid, so equal rig names below mean that the holder passed
    // on its chosen controller.
    const auto model = Spawn("{Animator: {rig: Humanoid}, AnimationEventsHandler: }");
    const Ref<Animator> second = model->Get<Animator>();
    holder->UpdateAnimator(second, model->Get<AnimationEventsHandler>());
    // Swapping and copying are separate steps; "Move" reaches the new model through this explicit
    // copy.
    AnimatorHolder::CopyAnimatorParameters(first, second);
    EXPECT_EQ(second->RigName(), first->RigName());
    EXPECT_TRUE(second->Bool("Move"));

    holder->ResetAnimatorParameters();
    EXPECT_FALSE(second->Bool("Move"));
    // The attack speed must still be 3 after both the reset of the parameters and a round of
    // switching the model off and on.
    model->SetActive(false);
    model->SetActive(true);
    EXPECT_EQ(second->Float("AttackSpeed"), 3);
}

}  // namespace
}  // namespace brimhold
