/*
 * Checks tweens by stepping frames of known length and comparing a transform with values worked
 * out by hand. Most tests use linear slides along x, so the position directly shows the elapsed
 * share of the duration. Callbacks append letters to a shared string, which records which ones
 * ran, how often and in what order. Covered are easing and curves, looping, sequences, control by
 * target, failures inside callbacks, and awaiting a tween from a routine.
 */
#include <stdexcept>

#include "engine/scene/Time.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr float Close = 1e-4f;

class Tweening : public EngineTest {
protected:
    void Tenths(int count) { Step(count, 0.1f); }
    // Linear replaces the default ease, so halfway in time is halfway in distance.
    Tween Slide(float to, float seconds) { return Tweens::LocalMoveX(view, to, seconds).Linear(); }
    float X() const { return view->LocalPosition().x; }
    // The callback holds the fixture pointer, so it must not run after the test has ended.
    Tween::Callback Note(char letter) {
        return [this, letter] { notes += letter; };
    }

    Ref<SceneObject> object = SceneObject::Create("View");
    // Must stay declared after the object, because members are initialised in order of
    // declaration.
    Ref<Transform> view = object->transform;
    std::string notes;
};

TEST(Ease, EveryEaseIsContinuousAndKnownOnesHaveTheirShape) {
    ForEachEnumerator<Ease>([](std::string_view name, Ease ease) {
        // Neighbouring samples a thousandth apart may differ by 0.05 at most, which catches a jump
        // between the pieces of an ease. The last pair reaches time 1 itself.
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(Eased(ease, i / 1000.f), Eased(ease, (i + 1) / 1000.f), 0.05f) << name;
    });
    // Values follow from the formulas: OutCubic at 0.5 is 1 - 0.5^3 = 0.875, and InOutSine at a
    // third is (1 - cos 60°) / 2 = 0.25. OutBack must go past 1.
    const struct {
        Ease ease;
        float time, value;
    } cases[] = {{Ease::InQuad, 0.5f, 0.25f},      {Ease::OutCubic, 0.5f, 0.875f},
                 {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InOutSine, 1 / 3.f, 0.25f},
                 {Ease::OutBack, 0.58f, 1.1f},     {Ease::OutBounce, 1.5f / 2.75f, 0.75f}};
    for (const auto& c : cases) EXPECT_NEAR(Eased(c.ease, c.time), c.value, Close) << EnumName(c.ease);
}

TEST(Curve, PassesThroughItsKeysWithoutOvershooting) {
    // The steep rise to 0.95 followed by an almost flat stretch would push a plain smooth spline
    // above 1. Times before the first and after the last key must stay in bounds too.
    const Curve curve{{{0, 0}, {0.1f, 0.95f}, {0.6f, 1}, {1, -1}}};
    for (const Vec2& key : curve.keys) EXPECT_FLOAT_EQ(curve.At(key.x), key.y);
    for (float time = -1; time < 2; time += 0.01f) ASSERT_LE(std::abs(curve.At(time)), 1) << time;
}

TEST_F(Tweening, EasesOutByDefaultAndEndsExactlyOnTime) {
    const Tween tween = Tweens::LocalMoveX(view, 0.7f, 1).OnComplete(Note('c'));
    Step(25, 0.02f);
    // The default ease has covered 1 - 0.5^2 = 0.75 of the way at half time.
    EXPECT_NEAR(X(), 0.75f * 0.7f, Close);
    Step(25, 0.02f);
    // Compared exactly: the last write must be the target itself, and fifty added float steps must
    // count as the full second.
    EXPECT_EQ(X(), 0.7f);
    EXPECT_EQ(notes, "c");
    EXPECT_FALSE(tween.IsAlive());
}

TEST_F(Tweening, WritesNothingDuringItsDelayAndReadsTheStartAfterIt) {
    Slide(10, 1).After(0.25f);
    Tenths(1);
    // Moved during the delay, so the tween has to start from 4. The third frame ends 0.05 s after
    // the delay, giving 4 + 6 * 0.05 = 4.3.
    view->SetLocalPosition({4, 0, 0});
    Tenths(1);
    EXPECT_EQ(X(), 4);
    Tenths(1);
    EXPECT_NEAR(X(), 4.3f, Close);
}

TEST_F(Tweening, TakesItsEndsAsAsked) {
    view->SetLocalPosition({2, 0, 0});
    // Relative makes the end 2 + 10 = 12, so 0.4 of the way is 6. From swaps the ends, so y runs
    // from 10 down to 0 and is also at 6.
    Slide(10, 1).Relative();
    Tweens::LocalMoveY(view, 10, 1).Linear().From();
    int count = 0;
    Tweens::Value(view, 0, 7, 1, [&](int value) { count = value; }).Linear();
    Tenths(4);
    EXPECT_NEAR(X(), 6, Close);
    EXPECT_NEAR(view->LocalPosition().y, 6, Close);
    // 0.4 of 7 is 2.8, so whole numbers are rounded rather than cut off.
    EXPECT_EQ(count, 3);
}

TEST_F(Tweening, ALongFrameSkipsNoPass) {
    const struct {
        Loop loop;
        float midway, end;
    } cases[] = {{Loop::Restart, 0.25f, 1}, {Loop::Yoyo, 0.75f, 0}, {Loop::Incremental, 5.25f, 6}};
    for (const auto& c : cases) {
        view->SetLocalPosition({});
        notes.clear();
        Slide(1, 0.04f).Repeat(6, c.loop).OnLoop(Note('l')).OnComplete(Note('c'));
        // 0.21 s holds five passes of 0.04 s and a quarter of the sixth. Yoyo runs that sixth pass
        // backwards, hence 0.75; Incremental adds up the five before it, hence 5.25.
        Step(1, 0.21f);
        EXPECT_NEAR(X(), c.midway, Close);
        Step(1, 0.21f);
        EXPECT_EQ(X(), c.end);
        // The final pass reports its loop as well, before the completion.
        EXPECT_EQ(notes, "llllllc");
    }
}

TEST_F(Tweening, AnEndlessTweenWithoutDurationNeitherHangsNorCompletes) {
    // With no duration, any number of passes would fit into a frame; it is held to one per frame.
    // Complete has no end to jump to and changes nothing.
    const Tween tween = Slide(1, 0).Forever().OnLoop(Note('l'));
    tween.Complete();
    Step(3);
    EXPECT_EQ(notes, "lll");
}

TEST_F(Tweening, OnlyRealTimeTweensGoOnWhilePausedAndInactivityStopsNone) {
    Time::SetScale(0);
    object->SetActive(false);
    Slide(1, 0.2f);
    // RealTime is set before Then, yet the chained step runs through the pause as well: 0.1 s to
    // reach 2 and another 0.1 s to reach 3.
    Tweens::Scale(view, 2, 0.1f).RealTime().Then(Tweens::Scale(view, 3, 0.1f));
    Tenths(2);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(view->LocalScale(), Vec3(3));
}

TEST_F(Tweening, ATargetsTweensArePausedKilledAndCompletedTogether) {
    const Tween other = Tweens::Scale(SceneObject::Create("Other")->transform, 2, 9);
    Slide(1, 1).Then(Slide(2, 1)).OnComplete(Note('k'));
    Tenths(2);
    Tweens::Pause(view);
    Tenths(2);
    EXPECT_FALSE(Tweens::IsPlaying(view));
    Tweens::Resume(view);
    Tenths(1);
    Tweens::Kill(view);
    Tenths(30);
    // Only the 0.2 s before the pause and the 0.1 s after it count. Killing leaves the value where
    // it was and does not report completion.
    EXPECT_NEAR(X(), 0.3f, Close);

    Slide(1, 1).After(1).ThenCall(Note('s')).Then(Slide(5, 1)).OnComplete(Note('c'));
    // Completing runs through the delay, the call and the second slide, so callbacks in between
    // still happen in order.
    Tweens::Complete(view);
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(notes, "sc");
    // Its nine seconds outlast the 3.5 stepped here, so it would have ended early only if another
    // target's calls had reached it.
    EXPECT_TRUE(other.IsPlaying());
}

TEST_F(Tweening, DiesWithItsTargetEvenInsideItsOwnCallback) {
    // The target is destroyed from within the update of its own tween, so the rest of that update
    // must not touch it. A tween made for the dead target afterwards is dead from the start.
    Slide(1, 0.1f).OnUpdate([&] { DestroyNow(object); }).OnComplete(Note('a'));
    const Tween later = Slide(1, 0.1f).OnComplete(Note('b'));
    Tenths(2);
    EXPECT_FALSE(later.IsAlive());
    EXPECT_FALSE(Slide(1, 1).IsAlive());
    EXPECT_EQ(notes, "");
}

TEST_F(Tweening, ACallbackWhoseOwnerIsGoneIsSkipped) {
    const Ref<SceneObject> owner = SceneObject::Create("Owner");
    // The owner given here is separate from the tween's target: the slide itself still finishes
    // when the owner is gone, only the callback is dropped.
    Slide(1, 0.1f).OnComplete(owner.Get(), Note('a'));
    Slide(1, 0.1f).OnComplete(object.Get(), Note('b'));
    DestroyNow(owner);
    Tenths(1);
    EXPECT_EQ(notes, "b");
}

TEST_F(Tweening, CallbacksMayKillAndCreateTweens) {
    Slide(1, 0.1f).OnComplete([&] {
        // Kills the tween that is calling, and also the second slide, which is due in the same
        // frame but must no longer write 2 or report.
        Tweens::Kill(view);
        for (int i = 0; i < 100; ++i) Slide(3, 0.1f).ThenCall([] {});
    });
    Slide(2, 0.1f).OnComplete(Note('k'));
    Tenths(1);
    // Tweens created during an update first move in the next frame, so the value is still 1 here.
    EXPECT_EQ(X(), 1);
    Tenths(1);
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(notes, "");
}

TEST_F(Tweening, AStepsCallbackMayStopOrCompleteItsSequence) {
    const struct {
        std::function<void(Tween)> act;
        const char* notes;
    } cases[] = {{&Tween::Kill, ""}, {&Tween::Pause, ""}, {&Tween::Restart, ""}, {&Tween::Complete, "sc"}};
    for (const auto& c : cases) {
        notes.clear();
        Tween sequence;
        // The variable exists before the assignment so that the callback can capture it by
        // reference. A frame of 0.1 s reaches past the 0.05 s slide, so without interference every
        // later step would run in that same frame.
        sequence = Slide(1, 0.05f).ThenCall([&] { c.act(sequence); }).ThenCall(Note('s')).OnComplete(Note('c'));
        Tenths(1);
        EXPECT_EQ(notes, c.notes);
        // The callback refers to a variable of this pass, so a sequence that was paused or
        // restarted must not live into the next one.
        sequence.Kill();
    }
}

TEST_F(Tweening, AFailureIsOneFaultAndStopsNothingElse) {
    // The writer would throw in each of the five frames; a single fault for it shows that its
    // tween ends at the first. A throwing callback, by contrast, does not stop the later steps of
    // its sequence.
    Tweens::Value(view, 0.f, 1, 1, [](float) { throw std::runtime_error("writer"); });
    Slide(1, 0.1f).ThenCall([] { throw std::runtime_error("callback"); }).ThenCall(Note('s'));
    Tenths(5);
    EXPECT_EQ(TakeFaults(), 2);
    EXPECT_EQ(notes, "s");
}

TEST_F(Tweening, ASequenceCarriesTimeAcrossStepsAndLoopsFromItsFirstValues) {
    // One pass takes 0.25 + 0.2 + 0.05 = 0.5 s. Alongside starts together with the step before it,
    // and the longer of the two, 0.2 s, decides when the wait begins.
    const Tween pulse = Tweens::Sequence(object)
                            .Then(Slide(1, 0.25f).OnComplete(Note('a')))
                            .Then(Slide(0.5f, 0.1f))
                            .Alongside(Tweens::LocalMoveY(view, 1, 0.2f).Linear())
                            .ThenWait(0.05f)
                            .Forever();
    // The steps now belong to the sequence, whose target is the object, so killing the view's
    // tweens leaves them alone.
    Tweens::Kill(view);
    Tenths(3);
    // At 0.3 s the second step is 0.05 s in: x is halfway from 1 to 0.5, and y a quarter of the
    // way to 1.
    EXPECT_NEAR(X(), 0.75f, Close);
    EXPECT_NEAR(view->LocalPosition().y, 0.25f, Close);
    Tenths(3);
    // At 0.6 s the second pass is 0.1 s old. It starts again from 0, not from the 0.5 where the
    // first pass ended, so x is 0.1 / 0.25 = 0.4.
    EXPECT_NEAR(X(), 0.4f, Close);
    Tenths(2);
    EXPECT_EQ(notes, "aa");

    // Restart also lifts the pause; otherwise x would not move in the next frame.
    pulse.Pause().Restart();
    Tenths(1);
    EXPECT_NEAR(X(), 0.4f, Close);
}

TEST_F(Tweening, RotatesTheShortestWayButTurnsInFull) {
    view->SetLocalEuler({0, 350, 0});
    Tweens::LocalRotate(view, Vec3(0, 30, 0), 0.2f).Linear();
    Tenths(1);
    // From 350 to 30 the short way is 40 degrees through zero, so halfway is 370, read as 10.
    EXPECT_NEAR(view->LocalEuler().y, 10, 0.01f);
    Tenths(1);
    Tweens::LocalTurn(view, {0, 360, 0}, 0.4f).Linear().Forever(Loop::Incremental);
    Tenths(7);
    // A turn is not shortened: 0.7 s at 360 degrees per 0.4 s is 630, which added to 30 gives 660,
    // read as 300.
    EXPECT_NEAR(view->LocalEuler().y, 300, 0.01f);
}

TEST_F(Tweening, APathIsWalkedThroughItsPointsAtAnEvenPace) {
    Tweens::LocalPath(view, {{0, 0, 0}, {3, 4, 0}, {6, 0, 0}}, 1).Linear();
    Tenths(5);
    // Both legs are 5 long, so half the time leads to the middle point.
    EXPECT_LT(Distance(view->LocalPosition(), {3, 4, 0}), 0.01f);
    Tenths(5);
    EXPECT_EQ(view->LocalPosition(), Vec3(6, 0, 0));

    // An empty path only uses up its 0.1 s. The relative one then runs from 6 through 7 to 10, so
    // after half of its second it has covered 2 of 4 units and stands at 8.
    Tweens::LocalPath(view, {}, 0.1f).Then(Tweens::LocalPath(view, {{1, 0, 0}, {4, 0, 0}}, 1).Linear().Relative());
    Tenths(6);
    EXPECT_NEAR(X(), 8, 0.02f);
}

TEST_F(Tweening, PunchesAndShakesStayWithinTheirStrengthAndEndWhereTheyBegan) {
    Tweens::PunchPosition(view, {1, 0, 0}, 0.5f, 10, 0.4f);
    Tweens::ShakeScale(view, Vec3(0.3f), 0.5f);
    float least = 0, most = 0, shaken = 0;
    for (int frame = 0; frame < 100; ++frame) {
        // Short frames, so that the sampled extremes come close to the real peaks; a hundred of
        // them last exactly as long as the two effects.
        Step(1, 0.005f);
        least = std::min(least, X());
        most = std::max(most, X());
        shaken = std::max(shaken, Distance(view->LocalScale(), Vec3(1)));
    }
    EXPECT_NEAR(most, 1, 0.02f);
    EXPECT_NEAR(least, -0.3f, 0.02f);
    EXPECT_NEAR(shaken, 0.3f, 0.02f);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(view->LocalScale(), Vec3(1));
}

// The parameters are taken by value because the coroutine outlives the call that started it, and
// references to temporaries would dangle.
Routine AwaitThen(Tween tween, Tween::Callback next) {
    co_await tween;
    next();
}

TEST_F(Tweening, ARoutineResumesWhenItsTweenEndsOrIsKilled) {
    const Tween doomed = Slide(1, 9);
    view->StartRoutine(AwaitThen(Slide(1, 0.2f), Note('e')));
    view->StartRoutine(AwaitThen(doomed, Note('k')));
    Tenths(1);
    EXPECT_EQ(notes, "");
    // A tween that ends resumes its waiter within the same frame; for a killed one, the test
    // checks after the following frame.
    Tenths(1);
    EXPECT_EQ(notes, "e");
    doomed.Kill();
    Tenths(1);
    EXPECT_EQ(notes, "ek");
}

TEST_F(Tweening, NoTweenOutlivesItsRun) {
    // Has no target whose death could end it, so only the engine's restart can remove it.
    const Tween tween = Tweens::Sequence(nullptr).ThenCall(Note('c'));
    Restart();
    Step();
    EXPECT_FALSE(tween.IsAlive());
    EXPECT_EQ(notes, "");
}

}  // namespace
}  // namespace engine
