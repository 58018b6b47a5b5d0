/*
 * Runs child timelines inside a parent one. Adding a step stretches the duration to cover its end,
 * and each pass hands the steps the sequence's time less their start, until one interrupts it.
 */
#include "engine/tween/TweenSequence.h"

#include <algorithm>

namespace engine {

void TweenSequence::Add(std::unique_ptr<Timeline> step, double start) {
    if (!step) return;
    step->parent = this;
    duration = std::max(duration, start + step->Length());
    steps.push_back({std::move(step), start});
}

void TweenSequence::Show(double time, int64_t) {
    const InterruptionWatch watch(*this);
    // By index, because a step's callback may add steps.
    for (size_t i = 0; i < steps.size() && !watch.Interrupted(); ++i) steps[i].timeline->PlayTo(time - steps[i].start);
}

void TweenSequence::RewindPass() {
    for (const Step& step : steps) step.timeline->Rewind();
}

}  // namespace engine
