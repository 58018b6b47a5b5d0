#pragma once

#include <functional>
#include <utility>

#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Ease.h"

namespace engine {

class Timeline;
struct Curve;

enum class Loop {
    Restart,      ///< Every pass goes from the start to the end.
    Yoyo,         ///< Every second pass goes backwards.
    Incremental,  ///< Every pass goes on from where the last one ended.
};

/// A handle to a running tween or sequence; the functions in Tweens.h start them. It is cheap to copy and need not be
/// kept. Once the tween has ended, been killed or lost its target the handle is empty, and using it does nothing.
///
///     Tweens::Scale(view, 1.2f, 0.3f).Linear().Then(Tweens::Scale(view, 1, 0.15f)).RealTime();
class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;
    explicit Tween(Ref<Timeline> timeline) : timeline(timeline) {}

    /// The ease is out-quad unless set. A sequence has none: its steps keep their own.
    Tween With(Ease ease) const;
    Tween With(const Curve& curve) const;
    Tween Linear() const { return With(Ease::Linear); }
    /// Runs on real time, so also while the game is paused. The steps of a sequence run on the sequence's clock.
    Tween RealTime() const;
    /// Waits first. Nothing is written meanwhile, and the start value is read when the wait is over.
    Tween After(float seconds) const;
    /// Plays `passes` times in all; there and back is two. A sequence always restarts.
    Tween Repeat(int passes, Loop loop = Loop::Restart) const;
    Tween Forever(Loop loop = Loop::Restart) const;
    /// Takes the end value as an offset from the start value.
    Tween Relative() const;
    /// Swaps the ends: goes from the given value to the present one.
    Tween From() const;

    /// Each of these replaces the callback set before. `OnLoop` follows every pass, the last one too.
    Tween OnUpdate(Callback callback) const;
    Tween OnLoop(Callback callback) const;
    Tween OnComplete(Callback callback) const;

    /// The same with a method of `owner`, or a lambda that captures it: not called once `owner` is destroyed.
    template <class Owner, class Action>
    Tween OnUpdate(Owner* owner, Action action) const {
        return OnUpdate(WhileAlive(owner, std::move(action)));
    }
    template <class Owner, class Action>
    Tween OnLoop(Owner* owner, Action action) const {
        return OnLoop(WhileAlive(owner, std::move(action)));
    }
    template <class Owner, class Action>
    Tween OnComplete(Owner* owner, Action action) const {
        return OnComplete(WhileAlive(owner, std::move(action)));
    }

    /// These add a step to a sequence and return the sequence. A plain tween first becomes the first step of a new one,
    /// which takes over its target and clock. Steps are not found by their own targets.
    Tween Then(Tween next) const;
    /// Starts `other` together with the step added last.
    Tween Alongside(Tween other) const;
    Tween ThenWait(float seconds) const;
    Tween ThenCall(Callback callback) const;
    template <class Owner, class Action>
    Tween ThenCall(Owner* owner, Action action) const {
        return ThenCall(WhileAlive(owner, std::move(action)));
    }

    Tween Pause() const;
    Tween Resume() const;
    /// Plays again from the beginning, with the start values of the first time.
    void Restart() const;
    /// Jumps to the end and runs the callbacks on the way. An endless tween has no end and goes on.
    void Complete() const;
    /// Stops for good, leaving the value as it is and calling nothing.
    void Kill() const;

    /// Waiting, playing or paused.
    bool IsAlive() const;
    /// Alive and not paused.
    bool IsPlaying() const;
    explicit operator bool() const { return IsAlive(); }

    /// A routine waits until the tween has ended, been killed or lost its target.
    Wait operator co_await() const;

private:
    template <class Owner, class Action>
    static Callback WhileAlive(Owner* owner, Action action) {
        return [owner = Ref<Owner>(owner), action = std::move(action)]() mutable {
            if (!owner) return;
            if constexpr (std::is_member_function_pointer_v<Action>)
                std::invoke(action, *owner);
            else
                action();
        };
    }

    Timeline* Live() const;
    template <class Kind = Timeline, class Change>
    Tween Changed(Change change) const;
    template <class Add>
    Tween Extended(Tween step, Add add) const;

    Ref<Timeline> timeline;
};

}  // namespace engine
