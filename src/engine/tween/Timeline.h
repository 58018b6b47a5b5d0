#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {

/// What a `Tween` handle points at: the clock of a tween with its delay, passes and callbacks. By itself it only lets
/// time pass; `Motion` moves a value along it and `TweenSequence` other timelines.
class Timeline : public Tracked {
public:
    Timeline(Ref<Tracked> target, float seconds);
    virtual ~Timeline() = default;

    bool realTime = false;
    float delay = 0;
    /// None for an endless tween.
    std::optional<int> passes = 1;
    Loop loop = Loop::Restart;
    Tween::Callback onUpdate;
    Tween::Callback onLoop;
    Tween::Callback onComplete;

    Ref<Tracked> Target() const { return target; }
    /// The outermost sequence around this timeline, or itself.
    Timeline& Root() { return parent ? parent->Root() : *this; }
    bool IsAlive() const;
    bool IsPaused() const { return paused; }
    /// Delay and all passes; infinite for an endless tween.
    double Length() const;

    void Advance(float seconds);
    void SetPaused(bool value);
    void Restart();
    void Complete();
    void Kill() { state = State::Killed; }

protected:
    /// Shows the moment `time` of the pass numbered `pass`.
    virtual void Show(double /*time*/, int64_t /*pass*/) {}
    virtual void RewindPass() {}

    /// Any callback may kill, pause, restart or complete the tween that calls it, which must then go no further.
    class InterruptionWatch {
    public:
        explicit InterruptionWatch(Timeline& timeline) : timeline(timeline), seen(timeline.Root().interruptions) {}
        bool Interrupted() const { return !timeline.IsAlive() || timeline.Root().interruptions != seen; }

    private:
        Timeline& timeline;
        unsigned seen;
    };

    /// Of one pass.
    double duration;

private:
    friend class TweenSequence;
    enum class State { Running, Completing, Finished, Killed };

    void PlayTo(double time);
    void EndPass();
    void Rewind();

    Ref<Tracked> target;
    Timeline* parent = nullptr;
    State state = State::Running;
    bool paused = false;
    unsigned interruptions = 0;
    double clock = 0;
    int64_t passesDone = 0;
};

}  // namespace engine
