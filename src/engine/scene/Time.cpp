/*
 * Keeps the clocks of a run. `BeginFrame` advances them once per frame, and `NextFixedStep` is
 * then called until it returns false, which also gives `Delta` back the frame's own length.
 */
#include "engine/scene/Time.h"

#include <algorithm>

#include "engine/base/PerRun.h"

namespace engine {
namespace {

struct State {
    std::int64_t frame = 0;
    double now = 0;
    double realNow = 0;
    double steppedUntil = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    bool inFixedStep = false;
};
PerRun<State> state;

}  // namespace

float Time::Delta() {
    return state->inFixedStep ? FixedStep : state->delta;
}

float Time::RealDelta() {
    return state->realDelta;
}

double Time::Now() {
    return state->now;
}

double Time::RealNow() {
    return state->realNow;
}

std::int64_t Time::Frame() {
    return state->frame;
}

float Time::Scale() {
    return state->scale;
}

void Time::SetScale(float scale) {
    state->scale = std::max(0.0f, scale);
}

void Time::BeginFrame(float seconds) {
    ++state->frame;
    // A frame of 0.4 s counts as 0.25 s; at scale 0.5 it adds 0.125 s of game time.
    state->realDelta = std::clamp(seconds, 0.0f, LongestFrame);
    state->delta = state->realDelta * state->scale;
    state->realNow += state->realDelta;
    state->now += state->delta;
}

bool Time::NextFixedStep() {
    // From an even start, 0.05 s of game time gives steps to 0.02 and 0.04; the remaining 0.01
    // carries over to later frames.
    state->inFixedStep = state->steppedUntil + FixedStep <= state->now;
    if (state->inFixedStep) state->steppedUntil += FixedStep;
    return state->inFixedStep;
}

}  // namespace engine
