#include "engine/tween/Timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Faults.h"

namespace engine {
namespace {

/// Fifty frames of 0.02f add up to a hair less than a second, and should still end a tween of one second.
constexpr double Slack = 1e-5;
/// An endless tween with shorter passes than this plays one pass a frame.
constexpr double ShortestPass = 1e-3;

void Call(const Tween::Callback& callback) {
    // A copy, because the callback may replace itself.
    if (callback) Guarded(Tween::Callback(callback));
}

}  // namespace

Timeline::Timeline(Ref<Tracked> target, float seconds) : duration(seconds > 0 ? seconds : 0), target(target) {}

bool Timeline::IsAlive() const {
    if (state == State::Finished || state == State::Killed) return false;
    const bool lostTarget = !target && target.TargetHandle().IsSet();
    return !lostTarget && (!parent || parent->IsAlive());
}

double Timeline::Length() const {
    return passes ? delay + duration * *passes : std::numeric_limits<double>::infinity();
}

void Timeline::Advance(float seconds) {
    if (!paused) PlayTo(clock + seconds);
}

void Timeline::SetPaused(bool value) {
    if (value && !paused) ++interruptions;
    paused = value;
}

void Timeline::Restart() {
    ++interruptions;
    paused = false;
    Rewind();
}

void Timeline::Complete() {
    if (state != State::Running || std::isinf(Length())) return;
    ++interruptions;
    state = State::Completing;
    PlayTo(Length());
}

void Timeline::PlayTo(double time) {
    clock = time;
    if (clock + Slack < delay) return;

    const InterruptionWatch watch(*this);
    while (!watch.Interrupted()) {
        const double intoPass = clock - delay - (passesDone > 0 ? passesDone * duration : 0);
        const bool passIsOver = intoPass + Slack >= duration;
        Show(passIsOver ? duration : std::max(intoPass, 0.0), passesDone);
        if (watch.Interrupted()) return;
        Call(onUpdate);
        if (!passIsOver || watch.Interrupted()) return;
        EndPass();
        if (!passes && duration < ShortestPass) return;
    }
}

void Timeline::EndPass() {
    ++passesDone;
    if (!passes || passesDone < *passes) {
        RewindPass();
        Call(onLoop);
        return;
    }
    state = State::Finished;
    Call(onLoop);
    Call(onComplete);
}

void Timeline::Rewind() {
    if (state == State::Killed) return;
    state = State::Running;
    clock = 0;
    passesDone = 0;
    RewindPass();
}

}  // namespace engine
