/*
 * Carries out the calls made on a tween handle. Setters go through `Changed`, which does nothing
 * if the timeline has ended or is of another kind, and they return the handle for chaining. `Then`
 * and `Alongside` move timelines out of the player into a sequence. Pausing, restarting and
 * completing act on the root, so the handle of a step steers its whole sequence.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/tween/Motion.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/tween/TweenSequence.h"

namespace engine {
namespace {

/// The sequence that further steps after `timeline` go into.
TweenSequence& SequenceOf(Timeline& timeline) {
    if (auto* sequence = dynamic_cast<TweenSequence*>(&timeline.Root())) return *sequence;
    TweenPlayer& player = TweenPlayer::Instance();
    auto& sequence = player.Add<TweenSequence>(timeline.Target());
    // The player picks the clock by the flag of the outermost timeline, which is now the sequence.
    sequence.realTime = timeline.realTime;
    sequence.AddNext(player.Release(timeline));
    return sequence;
}

// A target that was never set does not count as lost, so this lives until its time is up.
Tween Waiting(float seconds) {
    return Tween(&TweenPlayer::Instance().Add<Timeline>(Ref<Tracked>(), seconds));
}

}  // namespace

// An ended timeline stays in the player until the pass is over, so a valid reference alone is not
// enough.
Timeline* Tween::Live() const {
    return timeline && timeline->IsAlive() ? timeline.Get() : nullptr;
}

template <class Kind, class Change>
Tween Tween::Changed(Change change) const {
    if (auto* live = dynamic_cast<Kind*>(Live())) change(*live);
    return *this;
}

Tween Tween::With(Ease ease) const {
    return Changed<Motion>([&](Motion& motion) { motion.ease = ease; });
}

// Keys win over any ease, even one set later; a curve without keys lets the ease apply again.
Tween Tween::With(const Curve& curve) const {
    return Changed<Motion>([&](Motion& motion) { motion.curve = curve; });
}

// Passed to the starter only, so it has no effect once the writer exists.
Tween Tween::Relative() const {
    return Changed<Motion>([](Motion& motion) { motion.relative = true; });
}

Tween Tween::From() const {
    return Changed<Motion>([](Motion& motion) { motion.reversed = true; });
}

Tween Tween::RealTime() const {
    return Changed([](Timeline& live) { live.realTime = true; });
}

Tween Tween::After(float seconds) const {
    return Changed([&](Timeline& live) { live.delay = seconds > 0 ? seconds : 0; });
}

Tween Tween::Repeat(int passes, Loop loop) const {
    return Changed([&](Timeline& live) {
        live.passes = std::max(passes, 1);
        live.loop = loop;
    });
}

Tween Tween::Forever(Loop loop) const {
    return Changed([&](Timeline& live) {
        live.passes.reset();
        live.loop = loop;
    });
}

Tween Tween::OnUpdate(Callback callback) const {
    return Changed([&](Timeline& live) { live.onUpdate = std::move(callback); });
}

Tween Tween::OnLoop(Callback callback) const {
    return Changed([&](Timeline& live) { live.onLoop = std::move(callback); });
}

Tween Tween::OnComplete(Callback callback) const {
    return Changed([&](Timeline& live) { live.onComplete = std::move(callback); });
}

Tween Tween::Then(Tween next) const {
    return Extended(next, &TweenSequence::AddNext);
}

Tween Tween::Alongside(Tween other) const {
    return Extended(other, &TweenSequence::AddAlongside);
}

// If the first tween is gone, the step is returned and plays by itself. A step under the same root
// stays where it is, or a sequence could end up inside itself.
template <class Add>
Tween Tween::Extended(Tween step, Add add) const {
    Timeline* first = Live();
    Timeline* second = step.Live();
    if (!first) return step;
    if (!second || &second->Root() == &first->Root()) return *this;
    TweenSequence& sequence = SequenceOf(*first);
    (sequence.*add)(TweenPlayer::Instance().Release(*second));
    return Tween(&sequence);
}

Tween Tween::ThenWait(float seconds) const {
    return Then(Waiting(seconds));
}

// A wait of zero length ends at its first showing. If the earlier tween is already gone, the
// callback still runs.
Tween Tween::ThenCall(Callback callback) const {
    return Then(Waiting(0).OnComplete(std::move(callback)));
}

Tween Tween::Pause() const {
    return Changed([](Timeline& live) { live.Root().SetPaused(true); });
}

Tween Tween::Resume() const {
    return Changed([](Timeline& live) { live.Root().SetPaused(false); });
}

// A finished tween is not live, so its own `OnComplete` cannot restart it.
void Tween::Restart() const {
    if (Timeline* live = Live()) live->Root().Restart();
}

void Tween::Complete() const {
    if (Timeline* live = Live()) live->Root().Complete();
}

// Ends this timeline, not its root. The steps of a killed sequence end with it, as they ask their
// parent.
void Tween::Kill() const {
    if (Timeline* live = Live()) live->Kill();
}

bool Tween::IsAlive() const {
    return Live() != nullptr;
}

bool Tween::IsPlaying() const {
    return IsAlive() && !timeline->Root().IsPaused();
}

// Holds a copy of the handle, since the awaited one may be a temporary.
Wait Tween::operator co_await() const {
    return Until([tween = *this] { return !tween.IsAlive(); });
}

}  // namespace engine
