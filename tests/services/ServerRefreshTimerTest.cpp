/*
 * Checks the daily refresh event by moving the simulated clock, both while the game runs and
 * between two runs.
 */
#include "services/ServerRefreshTimer.h"

#include "core/ApplicationLoader.h"
#include "engine/platform/Clock.h"
#include "support/GameTest.h"

namespace brimhold {
namespace {

using ServerRefreshTimerTest = GameTest;

constexpr int Hour = 3600;

TEST_F(ServerRefreshTimerTest, ItFiresAtEightInTheEvening) {
    int refreshes = 0;
    ServerRefreshTimer::Init();
    ServerRefreshTimer::OnRefreshTime.Add([&] { ++refreshes; });
    // Eight hours left until eight in the evening means that the test clock starts at noon.
    EXPECT_EQ(ServerRefreshTimer::RemainingTimeSeconds(), 8 * Hour);
    // Leaps to three seconds before the refresh: after 2 seconds nothing has fired, and after 4
    // more it is 3 seconds past, hence 24 hours less 3.
    Clock::Advance(8 * Hour - 3);
    RunFor(2);
    EXPECT_EQ(refreshes, 0);
    RunFor(4);
    EXPECT_EQ(refreshes, 1);
    EXPECT_NEAR(ServerRefreshTimer::RemainingTimeSeconds(), 24 * Hour - 3, 1);
}

TEST_F(ServerRefreshTimerTest, DaysAwayGiveOneRefreshWhichWaitsForASubscriber) {
    ServerRefreshTimer::Init();
    ApplicationLoader::CallSaveEvent();
    *settings.simulatedUtc += 72 * Hour;
    Restart();
    ServerRefreshTimer::Init();
    RunFor(3);
    // A negative remainder shows that the refresh is overdue and held back until somebody
    // subscribes. The three missed days then count as one.
    EXPECT_LT(ServerRefreshTimer::RemainingTimeSeconds(), 0);

    int refreshes = 0;
    ServerRefreshTimer::OnRefreshTime.Add([&] { ++refreshes; });
    RunFor(3);
    EXPECT_EQ(refreshes, 1);
}

}  // namespace
}  // namespace brimhold
