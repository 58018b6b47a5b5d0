/*
 * Samples a smoothed frame rate while a measurement runs, and reduces the samples to two low ranks
 * and a mean. `StartWriteFPS` hooks `Update` into the frame event and `GetFPS` unhooks it. The
 * state is shared, so a new start discards the samples of whoever was measuring.
 */
#include "services/graphics/FPSDisplay.h"

#include <numeric>

#include "core/FrameUpdateEvent.h"
#include "engine/platform/Input.h"

namespace brimhold {
namespace {

constexpr float Smoothing = 0.1f;
// The countdown runs at twice the speed of game time.
constexpr float FirstWriteDelay = 0.5f;
constexpr float WriteDelay = 1;
constexpr float SlowMotionScale = 0.2f;

struct State {
    /// Real time a frame, smoothed.
    float deltaTime = 0;
    float writeDelay = WriteDelay;
    std::vector<int> samples;
    int lastFps = 0;
};
PerRun<State> state;

void Update() {
    // Each frame moves the value a tenth of the way: from 20 ms, a frame of 30 ms gives 21 ms.
    // Real time keeps slow motion out of the rate.
    state->deltaTime += (Time::RealDelta() - state->deltaTime) * Smoothing;
    if (Input::WasPressed(Key::I)) Time::SetScale(SlowMotionScale);

    state->writeDelay -= Time::Delta();
    if (state->writeDelay > 0) {
        state->writeDelay -= Time::Delta();
    } else if (state->deltaTime > 0) {
        state->writeDelay = WriteDelay;
        state->lastFps = CeilToInt(1 / state->deltaTime);
        state->samples.push_back(state->lastFps);
    }
}

}  // namespace

FPSDisplay::Figures FPSDisplay::Figures::Of(std::vector<int> samples) {
    if (samples.empty()) return {};
    std::ranges::sort(samples);
    // Ranks count from 1, and the list must be longer than the rank: 20, 25, 30 and 60 give 30 for
    // rank 3.
    const auto lowest = [&](std::size_t rank) { return samples.size() > rank ? samples[rank - 1] : 0; };
    const auto sum = static_cast<float>(std::accumulate(samples.begin(), samples.end(), std::int64_t{0}));
    return {lowest(3), lowest(6), CeilToInt(sum / static_cast<float>(samples.size()))};
}

void FPSDisplay::StartWriteFPS() {
    state->samples.clear();
    state->writeDelay = FirstWriteDelay;
    // A restart during a measurement must not make `Update` run twice a frame.
    FrameUpdateEvent::OnUpdate.AddUnique(&Update);
}

FPSDisplay::Figures FPSDisplay::GetFPS() {
    FrameUpdateEvent::OnUpdate.Remove(&Update);
    return Figures::Of(state->samples);
}

int FPSDisplay::GetCurrentAverageFPS() {
    return state->samples.empty() ? -1 : Figures::Of(state->samples).avg;
}

int FPSDisplay::LastFPS() {
    return state->lastFps;
}

}  // namespace brimhold
