/*
 * Checks when coroutines started on a component resume, in which order, and what ends them early.
 * The fixture's routines append to one shared string, so a single comparison proves both what ran
 * and when. Starting a routine runs it at once up to its first wait; after that it moves only when
 * a test steps frames.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class RoutineTest : public EngineTest {
protected:
    Routine Say(std::string word, float delay) {
        co_await Seconds(delay);
        said += word;
    }

    Routine SayInRealTime(std::string word, float delay) {
        co_await RealSeconds(delay);
        said += word;
    }

    /// Says "<", runs `interruption` in a nested routine a frame later, and says ">" if it is still running.
    Routine Interrupted(std::function<void()> interruption) {
        said += '<';
        co_await Inner(interruption);
        said += '>';
    }

    Routine Inner(std::function<void()> interruption) {
        // Lives in the coroutine frame and is read after the interruption, so the "a" it adds
        // shows that the frame was still intact although the routine had just been ended.
        const std::string local = "a local that must outlive the interruption";
        co_await NextFrame();
        interruption();
        said += local.front();
    }

    Routine SayAfter(RoutineHandle other) {
        co_await other;
        said += "after";
    }

    static Ref<Component> NewOwner() { return SceneObject::Create("Owner")->transform; }

    Ref<Component> owner = NewOwner();
    std::string said;
};

TEST_F(RoutineTest, WaitsEndInOrderOfTimeAndTiesInOrderOfScheduling) {
    owner->StartRoutine(Say("c", 0.2f));
    owner->StartRoutine(Say("a", 0.1f));
    owner->StartRoutine(Say("b", 0.1f));
    owner->StartRoutine(Say("0", 0));
    // Even a wait of zero seconds does not end inside StartRoutine.
    EXPECT_EQ(said, "");
    // One long frame makes all four waits due together, so the order comes from due time, then
    // start order: 0, then a before b at 0.1, then c at 0.2.
    Step(1, 0.25f);
    EXPECT_EQ(said, "0abc");
}

TEST_F(RoutineTest, AWaitLastsExactlyItsFramesAndAPauseHoldsOnlyGameTime) {
    owner->StartRoutine(Say("game", 1));
    owner->StartRoutine(SayInRealTime("real", 1));
    Time::SetScale(0);
    // Two real seconds pass while game time stands still, so the game wait still needs its full
    // second, which is the 60 default frames stepped below.
    RunFor(2);
    Time::SetScale(1);
    Step(59);
    EXPECT_EQ(said, "real");
    Step();
    EXPECT_EQ(said, "realgame");
}

TEST_F(RoutineTest, OneCanWaitForAnotherNestedOrRunning) {
    const RoutineHandle first = owner->StartRoutine(Interrupted([] {}));
    owner->StartRoutine(SayAfter(first));
    EXPECT_EQ(said, "<");
    Step(2);
    EXPECT_EQ(said, "<a>after");
    EXPECT_FALSE(first);
}

TEST_F(RoutineTest, OneThatIsEndedInItsOwnTurnFinishesThatTurnAndNoMore) {
    RoutineHandle self;
    // The lambdas capture by reference, so they see the owner and handle of the current pass. The
    // handle is set in time because the interruption runs a frame after the start.
    const std::function<void()> endings[] = {
        [&] { self.Stop(); },
        [&] { owner->StopRoutines(); },
        [&] { owner->object->SetActive(false); },
        [&] { DestroyNow(owner->object); },
    };
    for (const auto& ending : endings) {
        owner = NewOwner();
        said.clear();
        self = owner->StartRoutine(Interrupted(ending));
        owner->StartRoutine(Say("late", 10));
        Step(3);
        // The "a" ends the turn in progress; a ">" would mean that the outer routine was resumed
        // after its end.
        EXPECT_EQ(said, "<a");
    }
}

TEST_F(RoutineTest, DeactivationAndUnloadingEndPendingWaitsForGood) {
    AddScene("First", "");
    AddScene("Level", "/Unit:");
    Scenes::LoadNow("First");
    Scenes::LoadNow("Level");
    Scenes::FindObject("Unit")->transform->StartRoutine(Say("unloaded", 0.1f));
    owner->StartRoutine(Say("deactivated", 0.1f));

    Scenes::Unload("Level");
    owner->object->SetActive(false);
    // An inactive owner refuses new routines and returns a handle that tests false. Activating it
    // again revives neither this one nor the one ended before.
    EXPECT_FALSE(owner->StartRoutine(Say("refused", 0.1f)));
    owner->object->SetActive(true);
    RunFor(1);
    EXPECT_EQ(said, "");
}

TEST_F(RoutineTest, AFailureEndsOnlyItsOwnRoutine) {
    owner->StartRoutine(Interrupted([] { throw std::runtime_error("broken"); }));
    owner->CallAfter(0.1f, [&] { said += "other"; });
    RunFor(1);
    // The exception leaves Inner before its "a" and passes through the outer routine before its
    // ">", while the owner's other callback still comes.
    EXPECT_EQ(said, "<other");
    EXPECT_EQ(TakeFaults(), 1);
}

}  // namespace
}  // namespace engine
