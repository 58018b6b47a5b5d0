/*
 * Runs two endless tweens on a card, one for height and one for tilt. PlayAnim saves the resting
 * pose and StopAnim restores it, with isFloating telling whether there is a pose to restore.
 */
#include "menus/results/CardItemLevitationAnim.h"

#include "engine/tween/Tweens.h"

namespace brimhold {

namespace {

constexpr float SecondsSpread = 0.2f;
constexpr float DegreesSpread = 0.5f;

float About(float value, float spread) {
    return value + Random::Range(-spread, spread);
}

Tween ToAndFro(Tween tween, float delay) {
    return tween.With(Ease::InOutSine).After(delay).Forever(Loop::Yoyo);
}

}  // namespace

ENGINE_REGISTER(CardItemLevitationAnim)

void CardItemLevitationAnim::PlayAnim() {
    // Puts a card that is already floating back first. Otherwise the pose saved next would be one
    // from mid-bob, and the card would drift with each call.
    StopAnim();
    TempStartPos();
    isFloating = true;

    const float bobDelay = Random::Range(0.0f, delayRandomRange);
    const float bobSeconds = About(duration, SecondsSpread);
    levitateTween = ToAndFro(Tweens::LocalMoveY(transform, startPos.y + amplitude, bobSeconds), bobDelay);

    const Vec3 tilt{0, 0, About(rotationAngle, DegreesSpread)};
    const float swaySeconds = About(rotationDuration, SecondsSpread);
    // With the default fields the bob starts within 0.3 seconds and the sway up to 0.2 later.
    const float swayDelay = bobDelay + Random::Range(0.0f, SecondsSpread);
    rotateTween = ToAndFro(Tweens::LocalRotate(transform, tilt, swaySeconds), swayDelay);
}

void CardItemLevitationAnim::StopAnim() {
    levitateTween.Kill();
    rotateTween.Kill();
    // Without the flag, a stop before the first PlayAnim would apply a pose that was never saved.
    if (std::exchange(isFloating, false)) ResetPos();
}

void CardItemLevitationAnim::TempStartPos() {
    startPos = transform->LocalPosition();
    startRot = transform->LocalRotation();
}

void CardItemLevitationAnim::ResetPos() {
    transform->SetLocalPosition(startPos);
    transform->SetLocalRotation(startRot);
}

}  // namespace brimhold
