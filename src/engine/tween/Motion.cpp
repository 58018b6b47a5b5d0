/*
 * Turns the time of a timeline into eased progress for a writer, which the starter makes at the
 * first showing after the delay.
 */
#include "engine/tween/Motion.h"

#include "engine/base/Faults.h"
#include "engine/tween/TweenPlayer.h"

namespace engine {

Motion::Motion(Ref<Tracked> target, float seconds, Starter starter)
    : Timeline(target, seconds), starter(std::move(starter)) {}

Tween Motion::Start(Ref<Tracked> target, float seconds, Starter starter) {
    return Tween(&TweenPlayer::Instance().Add<Motion>(target, seconds, std::move(starter)));
}

void Motion::Show(double time, int64_t pass) {
    bool written = false;
    Guarded([&] {
        // Kept through passes and restarts, so the start value is read only once.
        if (!writer) writer = starter(relative);
        writer(Progress(time, pass));
        written = true;
    });
    // A writer that failed would fail again on every frame.
    if (!written) Kill();
}

float Motion::Progress(double time, int64_t pass) const {
    float share = duration > 0 ? static_cast<float>(time / duration) : 1;
    // Mirrored before easing, so the way back retraces the way out. Incremental passes are added
    // after easing: 0.25 in pass 2 gives 2.25.
    if (loop == Loop::Yoyo && pass % 2 == 1) share = 1 - share;
    float progress = curve.keys.empty() ? Eased(ease, share) : curve.At(share);
    if (loop == Loop::Incremental) progress += static_cast<float>(pass);
    return reversed ? 1 - progress : progress;
}

}  // namespace engine
