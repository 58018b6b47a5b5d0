/*
 * Runs coroutines as tasks that give up control at each wait and get it back from Update. A task
 * owns the outermost routine, while resumeAt holds the frame that waits, which may be a nested
 * one. Awaiting a nested routine passes control straight into its frame, and its end passes
 * control back to the caller within the same turn. Wait::await_suspend writes onto the task what
 * the next turn depends on, and Update reads it there.
 */
#include "engine/scene/Routine.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Faults.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Time.h"

namespace engine {

/// A started routine, with the routines nested in it and what the innermost one waits for.
class RoutineTask : public Tracked {
public:
    // resumeAt is declared before routine and so is set first, while `started` still has its
    // frame. The move then empties it.
    RoutineTask(Routine started, const std::type_info& ownerType)
        : resumeAt(started.frame), routine(std::move(started)), ownerType(ownerType) {
        routine->frame.promise().task = this;
    }

    void TakeTurn() {
        if (ended) return;
        RunGuarded([this] {
            resumeAt.resume();
            if (!routine->frame.done()) return;
            ended = true;
            // Rethrows what the routine threw, so that RunGuarded reports it.
            routine->await_resume();
        });
    }

    void CheckCondition() {
        if (ended) return;
        // A condition that throws leaves this true, but RunGuarded has then ended the task and
        // TakeTurn returns at once.
        bool holds = true;
        if (condition) RunGuarded([&] { holds = condition(); });
        if (holds) TakeTurn();
    }

    void Stop() {
        ended = true;
        // A frame must not be destroyed while its code runs. During a turn only the flag is set,
        // and RunGuarded calls Stop again once the code has given up control.
        if (inTurn) return;
        condition = {};
        routine.reset();
    }

    bool ended = false;
    std::coroutine_handle<> resumeAt;
    Wait::Clock clock = Wait::Clock::Game;
    double dueTime = 0;
    std::int64_t waitFrame = 0;
    std::uint64_t waitOrder = 0;
    std::function<bool()> condition;

private:
    /// The frames stay allocated while their code runs, whatever that code stops or destroys.
    template <class Body>
    void RunGuarded(Body body) {
        inTurn = true;
        try {
            body();
        } catch (const std::exception& failure) {
            Faults::Report(failure, ownerType);
            ended = true;
        }
        inTurn = false;
        if (ended) Stop();
    }

    std::optional<Routine> routine;
    const std::type_info& ownerType;
    bool inTurn = false;
};

namespace {

/// Frame lengths are floats, so their sum can fall just short of a wait that they fill exactly.
constexpr double TimeTolerance = 1e-6;

struct DueTask {
    double overdue;
    RoutineTask* task;
};

struct State {
    std::vector<std::unique_ptr<RoutineTask>> tasks;
    std::vector<DueTask> due;
    std::uint64_t waitsBegun = 0;
};
PerRun<State> state;

double NowOn(Wait::Clock clock) {
    return clock == Wait::Clock::Game ? Time::Now() : Time::RealNow();
}

}  // namespace

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Frame finished) const noexcept {
    const promise_type& promise = finished.promise();
    // The outermost routine has no caller, and the callers in a stopped task must not go on. In
    // both cases control returns to TakeTurn.
    if (!promise.caller || promise.task->ended) return std::noop_coroutine();
    return promise.caller;
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) const {
    RoutineTask* const task = caller.promise().task;
    // A task stopped in its own turn starts nothing nested: the caller stays suspended here until
    // its frame is destroyed.
    if (task->ended) return std::noop_coroutine();
    frame.promise().task = task;
    frame.promise().caller = caller;
    return frame;
}

void Routine::await_resume() const {
    // A failure in a nested routine comes out at the caller's co_await, where it can be caught.
    // Otherwise it climbs on to TakeTurn.
    if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
}

bool Wait::await_suspend(Routine::Frame waiting) const {
    RoutineTask& task = *waiting.promise().task;
    // False means that the routine goes on without suspending. A stopped task suspends even if its
    // condition holds, so its code gets no further than this.
    if (!task.ended && condition && condition()) return false;
    task.resumeAt = waiting;
    task.clock = clock;
    // A negative length counts as zero. Such a wait is due at once, but waitFrame still holds it
    // back until a later frame.
    task.dueTime = NowOn(clock) + std::max(0.0f, seconds);
    task.waitFrame = Time::Frame();
    task.waitOrder = state->waitsBegun++;
    task.condition = condition;
    return true;
}

bool RoutineHandle::IsRunning() const {
    return task && !task->ended;
}

void RoutineHandle::Stop() const {
    if (IsRunning()) task->Stop();
}

Wait RoutineHandle::operator co_await() const {
    // The condition keeps its own copy of the handle, since it is asked again in later frames. An
    // empty handle counts as not running, so awaiting it goes straight on.
    return Until([awaited = *this] { return !awaited.IsRunning(); });
}

RoutineHandle Routines::Adopt(Routine routine, const std::type_info& ownerType) {
    RoutineHandle handle;
    handle.task = state->tasks.emplace_back(std::make_unique<RoutineTask>(std::move(routine), ownerType)).get();
    return handle;
}

void Routines::RunFirstTurn(RoutineHandle routine) {
    routine.task->TakeTurn();
}

void Routines::Update() {
    // Ended tasks leave the list before `due` is filled, so the pointers in `due` stay valid while
    // routines start or stop others. One stopped during the loop below is still there, and
    // CheckCondition passes over it.
    std::erase_if(state->tasks, [](const auto& task) { return task->ended; });

    const std::int64_t frame = Time::Frame();
    auto& due = state->due;
    due.clear();
    for (const auto& task : state->tasks) {
        const double overdue = NowOn(task->clock) - task->dueTime;
        // If the frames add up to 0.0000004 seconds less than the wait, overdue is -0.0000004,
        // which is within the tolerance, and the task runs now instead of a frame late.
        if (task->waitFrame < frame && overdue >= -TimeTolerance) due.push_back({overdue, task.get()});
    }
    std::ranges::sort(due, {}, [](const DueTask& entry) { return std::pair(-entry.overdue, entry.task->waitOrder); });
    for (const DueTask& entry : due) entry.task->CheckCondition();
}

}  // namespace engine
