/*
 * Reads the platform's clocks and holds one offset in seconds, which is 0 until set.
 */
#include "core/UnixTime.h"

#include "core/Prelude.h"
#include "engine/platform/Clock.h"

namespace brimhold {
namespace {

struct State {
    double timeOffset = 0;
};
PerRun<State> state;

}  // namespace

double UnixTime::TimeSeconds() {
    // Only this reading is shifted: with an offset of 3600 it runs an hour ahead of
    // `TimeMilliSeconds`.
    return Clock::Local() + TimeOffset();
}

double UnixTime::TimeSecondsUtc() {
    return Clock::Utc();
}

double UnixTime::TimeMilliSeconds() {
    return Clock::Local() * 1000;
}

double UnixTime::TimeOffset() {
    return state->timeOffset;
}

void UnixTime::SetTimeOffset(double seconds) {
    state->timeOffset = seconds;
}

}  // namespace brimhold
