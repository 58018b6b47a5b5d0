/*
 * Scales barParent to show and hide the bar, while separate tweens on fillTransform follow the
 * value. The object is switched off only when a hide completes, so IsShown stays true until then.
 */
#include "battle/units/bars/HealthBar.h"

#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "engine/tween/Tweens.h"

namespace brimhold {
namespace {

constexpr float PopScale = 1.2f;
constexpr float GrowTime = 0.4f;
constexpr float PopTime = 0.2f;
constexpr float YawToCamera = -180;

}  // namespace

ENGINE_REGISTER(HealthBar)

void HealthBar::Show(float delay) {
    if (IsShown()) return;
    Tweens::Kill(barParent);
    barParent->object->SetActive(true);
    Tweens::Scale(barParent, PopScale, GrowTime).Linear().After(delay).Then(Tweens::Scale(barParent, 1, PopTime));
}

void HealthBar::Hide(float delay, bool onDeath) {
    if (ignoreHide && !onDeath) return;
    Tweens::Kill(barParent);
    Tweens::Scale(barParent, PopScale, PopTime).Linear().After(delay).OnComplete(this, [this] {
        barParent->object->SetActive(false);
    });
}

void HealthBar::Orient() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec3 angles = ToEuler(LookRotation(camera->transform->Position() - transform->Position()));
    transform->SetEuler({angles.x, YawToCamera, angles.z});
}

void HealthBar::AnimatedChange() {
    if (hpCountText) hpCountText->text = std::to_string(TruncateToInt(currentValue));
    Tweens::Kill(fillTransform);
    // Moving and scaling together keep the left end in place. At a quarter of the maximum the
    // centre goes to -0.75 and the length to 0.5, so the fill spans -1 to -0.5.
    Tweens::LocalMoveX(fillTransform, Fraction() - 1, FillTime).Linear();
    Tweens::ScaleY(fillTransform, Fraction(), FillTime).Linear();
}

}  // namespace brimhold
