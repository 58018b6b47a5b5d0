/*
 * Leaves showing and hiding to showable, turns the canvas against the camera's view direction in
 * each late update, and starts a new fill tween as soon as a value arrives.
 */
#include "battle/units/bars/HealthBarCanvas.h"

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "ui/widgets/ShowableComponent.h"

namespace brimhold {
namespace {

constexpr float FillTime = 0.2f;

}  // namespace

ENGINE_REGISTER(HealthBarCanvas)

void HealthBarCanvas::Show() {
    showable->Show();
}

void HealthBarCanvas::Hide(float delay, bool onDeath) {
    if (!alwaysShow || onDeath) showable->HideAfter(delay);
}

void HealthBarCanvas::OnLateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (camera) transform->SetRotation(LookRotation(-camera->transform->Forward(), camera->transform->Up()));
}

void HealthBarCanvas::AnimatedChange() {
    countText->text = std::to_string(RoundToInt(currentValue));
    // Stops the previous fill, so that two tweens never drive the image towards different values.
    Tweens::Kill(fillImage);
    Tweens::Fill(fillImage, Fraction(), FillTime).Linear().RealTime();
}

}  // namespace brimhold
