/*
 * Moves an element between its starting height and 30 units above it, on real time. An endless
 * sequence brings it to the starting height, launches Float and waits before the next round.
 */
#include "ui/animation/LevitationAnimation.h"

#include "engine/tween/Tweens.h"

namespace brimhold {
namespace {

constexpr float Height = 30;
constexpr float SettleSeconds = 1.25f;
constexpr float RiseSeconds = 1.5f;
constexpr float SinkSeconds = 1.75f;
constexpr float WaitSeconds = 3;

}  // namespace

ENGINE_REGISTER(LevitationAnimation)

void LevitationAnimation::OnCreate() {
    rectTransform = object->Get<RectTransform>();
    startPos = rectTransform->AnchoredPosition();
}

void LevitationAnimation::OnStart() {
    Tweens::Sequence(this)
        .Then(Tweens::LocalMoveY(transform, startPos.y, SettleSeconds).Linear())
        .ThenCall(this, &LevitationAnimation::Float)
        .ThenWait(WaitSeconds)
        .Forever()
        .RealTime();
}

// Runs apart from the sequence and takes 1.5 + 1.75 = 3.25 s against its wait of 3 s. The next
// settling step thus begins during the last 0.25 s of sinking, and both head for `startPos.y`.
void LevitationAnimation::Float() {
    Tweens::LocalMoveY(transform, startPos.y + Height, RiseSeconds)
        .Linear()
        .Then(Tweens::LocalMoveY(transform, startPos.y, SinkSeconds).Linear())
        .RealTime();
}

}  // namespace brimhold
