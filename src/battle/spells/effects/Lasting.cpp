/*
 * Counts ticks down frame by frame and leaves the timed end to a delayed call; Stop shuts off
 * both.
 */
#include "battle/spells/effects/Lasting.h"

#include "core/FrameUpdateEvent.h"

namespace brimhold {

void Lasting::StartTick(float period) {
    tickTime = period;
    currentTickTime = period;
    FrameUpdateEvent::OnUpdate.Add(this, &Lasting::CountDown);
}

void Lasting::CountDown() {
    if (isStopped || Time::Delta() == 0) return;
    // With a period of 1 and frames of 0.25, four frames bring this to 0 and the fifth ticks.
    if (currentTickTime > 0) {
        currentTickTime -= Time::Delta();
        return;
    }
    currentTickTime = tickTime;
    shared_from_this()->OnPeriod(tickTime);
}

void Lasting::EndAfter(float seconds) {
    CancelEnd();
    endDurationCallData = DelayCallManager::DelayCall(
        this, [this] { shared_from_this()->OnEndDuration(); }, seconds);
}

bool Lasting::Stop() {
    if (std::exchange(isStopped, true)) return false;
    // Still 0 if StartTick never ran, so there is no handler to remove.
    if (tickTime > 0) FrameUpdateEvent::OnUpdate.Remove(this, &Lasting::CountDown);
    CancelEnd();
    return true;
}

}  // namespace brimhold
