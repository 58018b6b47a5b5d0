/*
 * Runs an endless routine that waits for a random pause and then punches the mark's scale and
 * tilt. StartAnimation and StopAnimation switch the sprite and the routine together, and share
 * isAnimationNow so that a repeated call of either does nothing.
 */
#include "battle/units/feedback/ExclamationAnimation.h"

#include "engine/render/WorldSprite.h"
#include "engine/tween/Tweens.h"

namespace brimhold {
namespace {

constexpr int LongestPause = 2;
constexpr float MostSwell = 0.15f;
constexpr int MostTilt = 7;
constexpr float WobbleTime = 0.5f;
constexpr int Vibrato = 10;
constexpr float Elasticity = 0.8f;

float RandomSwell() {
    return Random::Range(-MostSwell, MostSwell);
}

}  // namespace

ENGINE_REGISTER(ExclamationAnimation)
ENGINE_OPERATIONS(ExclamationAnimation, StartAnimation, StopAnimation)

void ExclamationAnimation::StartAnimation() {
    if (std::exchange(isAnimationNow, true)) return;
    spriteRenderer->SetEnabled(true);
    wobbling = StartRoutine(Wobble());
}

void ExclamationAnimation::StopAnimation() {
    if (!std::exchange(isAnimationNow, false)) return;
    spriteRenderer->SetEnabled(false);
    wobbling.Stop();
}

Routine ExclamationAnimation::Wobble() {
    const Ref<Transform> mark = spriteRenderer->transform;
    while (true) {
        // The + 1 makes up for an upper bound that is left out, so the pause is 1 or 2 seconds.
        // Even the shorter one outlasts WobbleTime, so a wobble is over before the next begins.
        co_await Seconds(static_cast<float>(Random::Range(1, LongestPause + 1)));
        // Each wobble starts from the rest pose, so that nothing left over from the last one adds
        // up.
        mark->SetLocalScale(Vec3(1));
        mark->SetLocalEuler({});
        Tweens::PunchScale(mark, {RandomSwell(), RandomSwell(), RandomSwell()}, WobbleTime, Vibrato, Elasticity);
        Tweens::PunchRotation(mark, {Random::Range(-MostTilt, MostTilt), 0, 0}, WobbleTime, Vibrato, Elasticity);
    }
}

}  // namespace brimhold
