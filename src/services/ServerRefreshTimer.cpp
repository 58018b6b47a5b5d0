/*
 * Keeps the saved time of the next daily refresh and compares it with the clock once per
 * OnSecondTick. When it is reached and someone listens, RefreshTimer stores the following time and
 * raises the event. Init starts the state, whose initialiser subscribes the tick.
 */
#include "services/ServerRefreshTimer.h"

#include "core/FrameUpdateEvent.h"
#include "core/UnixTime.h"
#include "save/SavedRecord.h"

namespace brimhold {
namespace {

constexpr double SecondsInHour = 3600;
constexpr double SecondsInDay = 24 * SecondsInHour;

double UpcomingRefresh() {
    return ServerRefreshTimer::GetNextServerRefreshDateTime(ServerRefreshTimer::AdminServerRefreshTime);
}

struct ServerRefreshTimeSave {
    static constexpr std::string_view SaveKey = "ServerRefreshTime";

    double NextRefreshTime = 0;

    static ServerRefreshTimeSave CreateDefaultSave() { return {UpcomingRefresh()}; }

    ENGINE_RECORD(ServerRefreshTimeSave, (NextRefreshTime))
};

struct State {
    SavedRecord<ServerRefreshTimeSave> save;
};
void OnSecondTick();
PerRun<State> state{[] { FrameUpdateEvent::OnSecondTick.Add(&OnSecondTick); }};

void OnSecondTick() {
    if (UnixTime::TimeSecondsUtc() < state->save->NextRefreshTime) return;
    // Without a subscriber the saved time is left alone, so the refresh stays due for later ticks.
    if (ServerRefreshTimer::OnRefreshTime.HasSubscribers()) ServerRefreshTimer::RefreshTimer();
}

}  // namespace

void ServerRefreshTimer::Init() {
    state.EnsureStarted();
}

double ServerRefreshTimer::GetNextServerRefreshDateTime(int atHours) {
    const double now = UnixTime::TimeSecondsUtc();
    // At 19:00 UTC with hour 20 this lies an hour ahead and is returned; at exactly 20:00 the
    // answer is tomorrow's.
    const double today = std::floor(now / SecondsInDay) * SecondsInDay + atHours * SecondsInHour;
    return now < today ? today : today + SecondsInDay;
}

int ServerRefreshTimer::RemainingTimeSeconds() {
    return TruncateToInt(std::trunc(state->save->NextRefreshTime) - UnixTime::TimeSecondsUtc());
}

void ServerRefreshTimer::RefreshTimer() {
    // Set before the event, so subscribers already see the new remaining time.
    state->save->NextRefreshTime = UpcomingRefresh();
    OnRefreshTime.Raise();
}

}  // namespace brimhold
