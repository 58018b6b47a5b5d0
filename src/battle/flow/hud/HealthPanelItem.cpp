/*
 * Switches one pip on or off, either at once or with tweens that fade its canvas group while they
 * scale the front image. The image's enabled flag and the group's alpha are the only record of its
 * state, and UpdateItem compares both with the request. A call that goes ahead kills the earlier
 * tweens first.
 */
#include "battle/flow/hud/HealthPanelItem.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace brimhold {
namespace {

constexpr float FadeSeconds = 0.5f;
constexpr float PunchSeconds = 0.2f;

Tween Punch(Ref<Transform> pip) {
    return Tweens::PunchScale(pip, Vec3(0.2f), PunchSeconds);
}

Tween Scale(Ref<Transform> pip, float to) {
    return Tweens::Scale(pip, to, FadeSeconds).Linear();
}

}  // namespace

ENGINE_REGISTER(HealthPanelItem)
ENGINE_OPERATIONS(HealthPanelItem, ActiveAnimTest, DeactiveAnimTest)

void HealthPanelItem::UpdateItem(bool active, bool showAnim) {
    const float alpha = active ? 1 : 0;
    if (frontImage->IsEnabled() == active && canvasGroupImage->alpha == alpha) return;

    Tweens::Kill(canvasGroupImage);
    Tweens::Kill(frontImage->transform);
    // A killed punch or scale can stop at any size, and the branch without animation never sets
    // one.
    frontImage->transform->SetLocalScale(Vec3(1));
    if (showAnim) return active ? AnimateAppearance() : AnimateDisappearance();
    frontImage->SetEnabled(active);
    canvasGroupImage->alpha = alpha;
}

void HealthPanelItem::AnimateAppearance() {
    const Ref<Transform> pip = frontImage->transform;
    pip->SetLocalScale(Vec3(0));
    frontImage->SetEnabled(true);
    Tweens::Fade(canvasGroupImage, 1, FadeSeconds).Linear().RealTime();
    Scale(pip, 1).Then(Punch(pip)).RealTime();
}

void HealthPanelItem::AnimateDisappearance() {
    const Ref<Transform> pip = frontImage->transform;
    // The delay holds the fade back until the punch is over, so fading and shrinking both run from
    // 0.2 to 0.7 seconds.
    Tweens::Fade(canvasGroupImage, 0, FadeSeconds).Linear().After(PunchSeconds).RealTime();
    Punch(pip).Then(Scale(pip, 0)).RealTime().OnComplete(this, [this, pip] {
        pip->SetLocalScale(Vec3(1));
        frontImage->SetEnabled(false);
    });
}

}  // namespace brimhold
