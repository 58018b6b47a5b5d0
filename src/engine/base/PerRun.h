#pragma once

#include <memory>

namespace engine {

/// State that lasts for one run of the engine. Ending the run forgets all of it, so a process can start afresh.
class RunState {
public:
    /// Tears down every state in use, the most recently started first, and clears the static events.
    static void EndRun();

protected:
    constexpr RunState() = default;
    ~RunState() = default;
    void MarkStarted();

private:
    virtual void TearDown() = 0;

    RunState* startedBefore = nullptr;
};

/// Holds the state of a static manager: made on first use and torn down with the engine.
///
///     PerRun<State> state{&Stock::Load};
///
/// The optional `start` function runs once the state exists and counts as started, so it may use the manager freely.
template <class State>
class PerRun final : RunState {
public:
    constexpr explicit PerRun(void (*start)() = nullptr) : start(start) {}

    bool IsStarted() const { return state != nullptr; }
    void EnsureStarted() {
        if (!state) [[unlikely]]
            Start();
    }

    State& operator*() {
        EnsureStarted();
        return *state;
    }
    State* operator->() { return &**this; }

private:
    void Start() {
        state = std::make_unique<State>();
        MarkStarted();
        if (start) start();
    }
    void TearDown() override { state.reset(); }

    void (*start)();
    std::unique_ptr<State> state;
};

}  // namespace engine
