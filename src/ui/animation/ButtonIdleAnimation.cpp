/*
 * Drives an endless real-time throb of the button's scale. StartAnim and StopAnim both reach the
 * one kept sequence through Pulse, so either may come first, and Rebound is called from inside
 * that sequence.
 */
#include "ui/animation/ButtonIdleAnimation.h"

#include "ui/animation/Pop.h"

namespace brimhold {
namespace {

constexpr float Swell = 0.1f;
constexpr float SwellSeconds = 0.25f;
constexpr float Dip = 0.2f;

}  // namespace

ENGINE_REGISTER(ButtonIdleAnimation)
ENGINE_OPERATIONS(ButtonIdleAnimation, StartAnim, StopAnim)

Tween ButtonIdleAnimation::Pulse() {
    if (!pulse) {
        pulse = Tweens::Sequence(this)
                    .Then(Pop::To(transform, Vec3(startScale.x + Swell), SwellSeconds))
                    .ThenCall(this, &ButtonIdleAnimation::Rebound)
                    .ThenWait(intervalTime)
                    .Forever()
                    .RealTime();
    }
    return pulse;
}

void ButtonIdleAnimation::StartAnim() {
    transform->SetLocalScale(startScale);
    Pulse().Restart();
}

void ButtonIdleAnimation::StopAnim() {
    Pulse().Pause();
}

// Runs beside the sequence, whose wait has already begun, so the 0.3 s spent here come out of
// `intervalTime`. From a scale of 1 the button swells to 1.1, dips to 0.8 and returns to 1.
void ButtonIdleAnimation::Rebound() {
    Pop::To(transform, Vec3(startScale.x - Dip), Pop::SettleSeconds)
        .Then(Pop::To(transform, startScale, Pop::SettleSeconds));
}

}  // namespace brimhold
