/*
 * Shows and hides a button by scaling it, with `isShowNow` turning repeated calls into no-ops.
 * Both directions pass through Switch, which flips that flag and drops the earlier motion before a
 * new one begins. Blocking only swaps the picture and disables the button.
 */
#include "ui/animation/ButtonShow.h"

#include "ui/animation/Pop.h"

namespace brimhold {

ENGINE_REGISTER(ButtonShow)
ENGINE_OPERATIONS(ButtonShow, Show, Hide, Block, UnBlock)

void ButtonShow::Show() {
    if (isShowNow) return;
    Switch(true);
    object->SetActive(true);
    // `onShowEnd` comes at the peak of 1.2, while the button still has 0.15 s of settling ahead.
    Pop::To(transform, Vec3(Pop::Overshoot), Pop::GrowSeconds)
        .ThenCall(this, [this] { onShowEnd.Raise(); })
        .Then(Pop::To(transform, Vec3(1), Pop::SettleSeconds));
}

void ButtonShow::Hide() {
    if (!isShowNow) return;
    Switch(false);
    Pop::To(transform, Vec3(0), Pop::ShrinkSeconds).OnComplete(this, [this] {
        onHideEnd.Raise();
        // A handler of `onHideEnd` may call Show again, so the flag is read afresh here instead of
        // passing false.
        object->SetActive(isShowNow);
    });
}

void ButtonShow::Block(const Sprite& blockSprite) {
    GetButton()->SetEnabled(false);
    GetButton()->Face()->sprite = blockSprite;
}

void ButtonShow::UnBlock() {
    GetButton()->SetEnabled(true);
    GetButton()->Face()->sprite = currentSprite;
}

void ButtonShow::Switch(bool shown) {
    isShowNow = shown;
    GetButton()->SetEnabled(shown);
    Tweens::Kill(transform);
}

}  // namespace brimhold
