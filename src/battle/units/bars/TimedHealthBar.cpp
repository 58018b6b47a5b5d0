/*
 * Restarts two timers on each change: a short one that draws a burst once, and a three-second one
 * that hides the bar.
 */
#include "battle/units/bars/TimedHealthBar.h"

namespace brimhold {
namespace {

constexpr float ShowTime = 3;
constexpr float HideDelay = 0.5f;
constexpr float BurstTime = 0.015f;

}  // namespace

void TimedHealthBar::OnLateUpdate() {
    currentUpdateTime -= Time::Delta();
    if (!IsShown()) return;
    Orient();
    if (currentUpdateTime > 0) return;
    Hide(HideDelay, false);
    // The bar can still count as shown while it hides, so the timer is set again to keep Hide from
    // being called on the next frame.
    currentUpdateTime = ShowTime;
}

void TimedHealthBar::OnValueChanged() {
    currentUpdateTime = ShowTime;
    animatedChangeDelay.Cancel();
    animatedChangeDelay = DelayCallManager::DelayCall(this, &TimedHealthBar::AnimatedChange, BurstTime);
}

}  // namespace brimhold
