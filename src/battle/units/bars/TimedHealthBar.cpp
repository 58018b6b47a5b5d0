#include "battle/units/bars/TimedHealthBar.h"

namespace brimhold {
namespace {

constexpr float ShowTime = 3;
constexpr float HideDelay = 0.5f;
constexpr float BurstTime = 0.015f;

}  // namespace

void TimedHealthBar::OnLateUpdate() {
    timeToHide -= Time::Delta();
    if (!IsShown()) return;
    Orient();
    if (timeToHide > 0) return;
    Hide(HideDelay, false);
    timeToHide = ShowTime;
}

void TimedHealthBar::OnValueChanged() {
    timeToHide = ShowTime;
    animatedChangeDelay.Cancel();
    animatedChangeDelay = DelayCallManager::DelayCall(this, &TimedHealthBar::AnimatedChange, BurstTime);
}

}  // namespace brimhold
