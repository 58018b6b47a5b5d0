/*
 * Turns the frame callbacks of one hub component into static events, and counts three intervals
 * down by the game time of each frame. In a frame, `OnUpdate` comes before the interval ticks.
 */
#include "core/FrameUpdateEvent.h"

#include "engine/scene/Scenes.h"

namespace brimhold {
namespace {

struct Interval {
    float period;
    float left;

    // With 0.1 left of a period of 1, a frame of 0.3 seconds fires and sets 1 again. The 0.2
    // beyond is dropped, so ticks run slightly slower than the clock.
    bool Elapses(float seconds) {
        left -= seconds;
        if (left > 0) return false;
        left = period;
        return true;
    }
};

class TickHub final : public Component {
    void OnFixedUpdate() override { FrameUpdateEvent::OnFixedUpdate.Raise(); }
    void OnLateUpdate() override { FrameUpdateEvent::OnLateUpdate.Raise(); }
    void OnUpdate() override {
        FrameUpdateEvent::OnUpdate.Raise();
        if (second.Elapses(Time::Delta())) FrameUpdateEvent::OnSecondTick.Raise();
        if (halfSecond.Elapses(Time::Delta())) FrameUpdateEvent::OnHalfSecondTick.Raise();
        if (minute.Elapses(Time::Delta())) FrameUpdateEvent::OnMinuteTick.Raise();
    }

    Interval second{.period = 1, .left = 0};
    Interval halfSecond{.period = 0.5f, .left = 0};
    // Starts full, so the first minute tick comes after a minute.
    Interval minute{.period = 60, .left = 60};
};

struct State {
    Ref<TickHub> instance;
};
PerRun<State> state;

}  // namespace

void FrameUpdateEvent::CheckInstance() {
    if (state->instance) return;
    state->instance = SceneObject::Create("FrameUpdateEvent")->Add<TickHub>();
    Scenes::KeepAcrossLoads(state->instance->object);
}

}  // namespace brimhold
