#include "ui/animation/ButtonPunch.h"

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "services/sound/SoundManager.h"
#include "ui/animation/Pop.h"

namespace brimhold {

ENGINE_REGISTER(ButtonPunch)
ENGINE_OPERATIONS(ButtonPunch, Clicked, OnCompleteAnimation)

void ButtonPunch::OnCreate() {
    // A button that waits at scale 0 to pop in must not be sent back there by a click.
    if (transform->LocalScale() != Vec3(0)) startScale = transform->LocalScale();
    if (const Ref<Button> button = object->Get<Button>()) button->onClick.Add(this, &ButtonPunch::Clicked);
    if (const Ref<Toggle> toggle = object->Get<Toggle>()) {
        toggle->onValueChanged.Add(this, [this](bool isOn) {
            if (isOn) Clicked();
        });
    }
}

void ButtonPunch::Clicked() {
    const bool interrupts = punch.IsAlive();
    punch.Kill();
    isPlayed = true;
    punch = PunchType == PunchType::Size ? PunchSize() : PunchPosition(interrupts);
    punch.OnComplete(this, [this, index = ++animationIndex] { OnCompleteAnimation(index); });
    SoundManager::PlaySound("PressButton", {.volume = 0.8f});
}

void ButtonPunch::OnCompleteAnimation(int index) {
    if (index < animationIndex) return;
    isPlayed = false;
    OnComplete.Raise();
}

Tween ButtonPunch::PunchSize() {
    transform->SetLocalScale(startScale);
    return Pop::Press(transform, startScale * PunchPower);
}

Tween ButtonPunch::PunchPosition(bool interrupts) {
    // Layouts and the screen's shape move a button, so its place is read anew whenever it is at rest.
    if (!interrupts) startPosition = transform->LocalPosition();
    transform->SetLocalPosition(startPosition);
    return Tweens::PunchPosition(transform, {0, 0, -PunchPower}, Pop::PressSeconds, /*vibrato=*/1).RealTime();
}

}  // namespace brimhold
