#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/base/Ref.h"

namespace engine {

class RoutineTask;

/// Timed behaviour that reads top to bottom: a coroutine that a component starts with `StartRoutine`.
///
/// Inside one, `co_await` a `Wait` (`Seconds`, `RealSeconds`, `NextFrame`, `Until`), a tween, the `RoutineHandle` of a
/// running routine, or another `Routine`, which then runs as a part of this one. Take parameters by value, and write it
/// as a function: the captures of a lambda would not outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }

        RoutineTask* task = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend class RoutineTask;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// What a routine waits for. No wait ends in the frame in which it began.
class [[nodiscard]] Wait {
public:
    enum class Clock { Game, Real };

    Wait(Clock clock, float seconds, std::function<bool()> condition = {})
        : clock(clock), seconds(seconds), condition(std::move(condition)) {}

    bool await_ready() const { return false; }
    bool await_suspend(Routine::Frame waiting) const;
    void await_resume() const {}

private:
    Clock clock;
    float seconds;
    std::function<bool()> condition;
};

/// Game time, which stands still while the game is paused.
inline Wait Seconds(float seconds) {
    return {Wait::Clock::Game, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Clock::Real, seconds};
}
inline Wait NextFrame() {
    return RealSeconds(0);
}
/// Goes straight on when the condition already holds, and otherwise asks it once a frame.
inline Wait Until(std::function<bool()> condition) {
    return {Wait::Clock::Real, 0, std::move(condition)};
}

/// Names a started routine. An empty handle, or one whose routine has ended, ignores everything.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

    /// A routine that is stopped in the middle of its own turn goes on to its next wait and ends there.
    void Stop() const;

    Wait operator co_await() const;

private:
    friend class Routines;

    Ref<RoutineTask> task;
};

/// Runs the routines. Game code reaches it through its components.
class Routines {
public:
    /// Takes a routine on without running it, so that its handle exists before its first turn.
    static RoutineHandle Adopt(Routine routine, const std::type_info& ownerType);
    static void RunFirstTurn(RoutineHandle routine);
    /// Resumes those whose wait is over: the longest overdue first, ties in the order in which they began to wait.
    static void Update();
};

}  // namespace engine
