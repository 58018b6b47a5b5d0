/*
 * The flag isShow holds the state last asked for, while the group's alpha tells how far the fade
 * has come. Apart from a delayed hide, each accepted request goes through Switch, which kills the
 * running tween, so a new fade starts from the alpha reached so far.
 */
#include "ui/widgets/ShowableComponent.h"

#include "engine/ui/UiTweens.h"

namespace brimhold {

ENGINE_REGISTER(ShowableComponent)
ENGINE_OPERATIONS(ShowableComponent, SetShown, HideAfter, ShowImmediately, HideImmediately)

void ShowableComponent::Show(Callback onComplete, float duration) {
    if (isShow) return;
    Switch(true);
    Tweens::Fade(Group(), 1, duration).Linear().RealTime().OnComplete(std::move(onComplete));
}

void ShowableComponent::Hide(Callback onComplete, float duration, float delay) {
    // The flag alone is not enough: it is false as soon as a hide is asked for, even while the
    // part is still visible and another hide may be needed.
    if (IsFullyHidden()) return;
    isShow = false;
    // Switch would kill a fade in that has just begun and cut off input during the wait, so a
    // delayed hide skips it and input ends in the callback below.
    if (delay == 0) Switch(false);
    Tweens::Fade(Group(), 0, duration).Linear().RealTime().After(delay).OnComplete(this, [this, onComplete] {
        SetTakesInput(false);
        if (onComplete) onComplete();
    });
}

void ShowableComponent::ShowImmediately() {
    if (isShow) return;
    Switch(true);
    Group()->alpha = 1;
}

void ShowableComponent::HideImmediately() {
    if (IsFullyHidden()) return;
    Switch(false);
    Group()->alpha = 0;
}

void ShowableComponent::SetShown(bool shown) {
    if (shown) {
        Show();
    } else {
        Hide();
    }
}

void ShowableComponent::Switch(bool shown) {
    isShow = shown;
    Tweens::Kill(Group());
    SetTakesInput(shown);
}

void ShowableComponent::SetTakesInput(bool takesInput) {
    const Ref<CanvasGroup> group = Group();
    group->interactable = takesInput;
    group->catchesPointer = takesInput;
}

}  // namespace brimhold
