/*
 * Holds a boolean that each press flips. Init and the press handler both bring the fill, the label
 * and the handle in line through UpdateView. Only a press calls the callback, after the view has
 * been updated.
 */
#include "ui/widgets/ToggleSwitchComponent.h"

#include "engine/tween/Tweens.h"

namespace brimhold {
namespace {

constexpr float SlideSeconds = 0.2f;

}  // namespace

ENGINE_REGISTER(ToggleSwitchComponent)

void ToggleSwitchComponent::Init(bool status, std::function<void(bool)> onSwitchTurned) {
    switchButton->onClick.Add(this, &ToggleSwitchComponent::OnSwitchButtonClick);
    // The handle can have a button of its own, and a press on either one flips the switch.
    if (handleButton) handleButton->onClick.Add(this, &ToggleSwitchComponent::OnSwitchButtonClick);
    onSwitchTurnedAction = std::move(onSwitchTurned);
    switchStatus = status;
    UpdateView();
}

void ToggleSwitchComponent::OnSwitchButtonClick() {
    switchStatus = !switchStatus;
    UpdateView();
    if (onSwitchTurnedAction) onSwitchTurnedAction(switchStatus);
}

void ToggleSwitchComponent::UpdateView() {
    fillImage->SetEnabled(switchStatus);
    switchText->text = switchStatus ? SwitchOn : SwitchOff;
    // Without this, a second press during the slide would leave two tweens pulling the handle to
    // opposite ends.
    Tweens::Kill(handleRect);
    Tweens::LocalMoveX(handleRect, switchStatus ? switchOnPosX : switchOffPosX, SlideSeconds)
        .With(Ease::InQuad)
        .RealTime();
}

}  // namespace brimhold
