/*
 * Tests the timing tools: frame and interval ticks, pauses, delayed calls, guarded events and Unix
 * time. Callbacks made by Note append a letter to a shared string, so that one comparison checks
 * which callbacks ran, how often and in what order. Heard returns that string and empties it, so
 * each check covers only what happened since the last one.
 */
#include "core/DelayCallManager.h"
#include "core/DelegateExtensions.h"
#include "core/FrameUpdateEvent.h"
#include "core/PauseManager.h"
#include "core/UnixTime.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Scenes.h"
#include "support/GameTest.h"

namespace brimhold {
namespace {

class TimingTest : public GameTest {
protected:
    auto Note(char letter) {
        return [this, letter] { heard += letter; };
    }
    std::string Heard() { return std::exchange(heard, {}); }

private:
    std::string heard;
};

TEST_F(TimingTest, IntervalsFireAtOnceThenDropTheirOvershootAndStopInAPause) {
    FrameUpdateEvent::OnHalfSecondTick.Add(Note('h'));
    FrameUpdateEvent::OnSecondTick.Add(Note('s'));
    FrameUpdateEvent::OnUpdate.Add(Note('.'));
    Step(7, 0.24f);
    // Both intervals fire in frame 1. The half second is next passed in frame 4, at 0.72, and the
    // extra 0.22 is dropped, so the following tick comes in frame 7; had it been kept, frame 6
    // would have ticked. The second is passed in frame 6, at 1.2.
    EXPECT_EQ(Heard(), ".sh...h..s.h");

    PauseManager::Pause();
    Step(8, 0.24f);
    // OnUpdate still runs in a pause, but neither interval ticks.
    EXPECT_EQ(Heard(), "........");
}

TEST_F(TimingTest, TheMinuteTickWaitsItsFirstMinute) {
    FrameUpdateEvent::OnMinuteTick.Add(Note('m'));
    // 239 frames make 59.75 seconds, and the next one completes the minute.
    Step(239, 0.25f);
    EXPECT_EQ(Heard(), "");
    Step(1, 0.25f);
    EXPECT_EQ(Heard(), "m");
}

TEST_F(TimingTest, PausesDoNotNestAndRestoreTheTimeScale) {
    PauseManager::OnPause.Add(Note('p'));
    PauseManager::OnUnPause.Add(Note('u'));
    Time::SetScale(0.5f);
    // Nothing is paused yet, so this must raise no event and leave the scale alone.
    PauseManager::Unpause();
    PauseManager::Pause();
    PauseManager::Pause();
    EXPECT_EQ(Time::Scale(), 0);
    PauseManager::Unpause();
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_EQ(Heard(), "pu");
}

TEST_F(TimingTest, DelayedCallsFollowTheirOwnClockAndCanBeCancelled) {
    // Even a call without a callback takes an id, and ids count from 1.
    EXPECT_EQ(DelayCallManager::DelayCall(nullptr, 0).Id, 1);
    DelayCallManager::DelayCall(Note('g'), 1);
    // With false as the last argument, a call goes on counting during a pause.
    DelayCallManager::DelayCall(Note('r'), 1, false);
    DelayCallManager::DelayCall(Note('c'), 1, false).Cancel();
    // A delay of 0 still waits for a frame and does not run inside DelayCall.
    DelayCallManager::DelayCall(Note('0'), 0, false);
    EXPECT_EQ(Heard(), "");

    PauseManager::Pause();
    RunFor(2);
    EXPECT_EQ(Heard(), "0r");
    PauseManager::Unpause();
    RunFor(1.1f);
    EXPECT_EQ(Heard(), "g");
}

TEST_F(TimingTest, ADelayedCallOutlivesItsSceneButNotItsOwner) {
    AddScene("Level", "/Owner: {}");
    Scenes::LoadNow("Level");
    DelayCallManager::DelayCall(Scenes::FindObject("Owner").Get(), Note('o'), 1);
    DelayCallManager::DelayCall([] { throw std::runtime_error("broken"); }, 1);
    DelayCallManager::DelayCall(Note('f'), 1);
    Scenes::Unload("Level");
    RunFor(1.1f);
    // The owned call died with its scene. The one that throws is reported and doesn't keep the
    // next from running.
    EXPECT_EQ(Heard(), "f");
    EXPECT_EQ(TakeFaults(), 1);

    DelayCallManager::DelayCall(Note('x'), 1);
    DelayCallManager::StopAll();
    // Four calls came before this one, so StopAll drops the calls but does not start the ids
    // again.
    EXPECT_EQ(DelayCallManager::DelayCall(Note('n'), 1).Id, 5);
    RunFor(1.1f);
    EXPECT_EQ(Heard(), "n");
}

TEST_F(TimingTest, ASafeRaiseReportsAFailureAndGoesOn) {
    Event<int> event;
    event.Add(Note('1'));
    event.Add([](int number) { throw std::runtime_error(std::to_string(number)); });
    event.Add(Note('3'));
    DelegateExtensions::SafeInvoke(event, 7);
    EXPECT_EQ(Heard(), "13");
    EXPECT_EQ(TakeFaults(), 1);
    EXPECT_THAT(AnalyticsIds(), testing::ElementsAre("SafeInvokeError:7"));
}

TEST_F(TimingTest, OnlyLocalSecondsCarryTheOffset) {
    Clock::Simulate(1000, 7200);
    UnixTime::SetTimeOffset(5);
    EXPECT_EQ(UnixTime::TimeSecondsUtc(), 1000);
    // Local seconds are 1000 + 7200 + 5. Milliseconds include the time zone but not the offset,
    // hence 8200 * 1000.
    EXPECT_EQ(UnixTime::TimeSeconds(), 8205);
    EXPECT_EQ(UnixTime::TimeMilliSeconds(), 8'200'000);
}

}  // namespace
}  // namespace brimhold
