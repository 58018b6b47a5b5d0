/*
 * Fades a canvas group in and out, with a separate timer that turns its touches on. Show and Hide
 * both begin with Interrupt, so the newest call wins over a fade or timer still pending.
 */
#include "ui/animation/DelayShow.h"

#include "engine/ui/UiTweens.h"

namespace brimhold {
namespace {

constexpr float ShowSeconds = 1;
constexpr float HideSeconds = 0.2f;
constexpr float TouchDelay = 0.7f;

}  // namespace

ENGINE_REGISTER(DelayShow)
ENGINE_OPERATIONS(DelayShow, Show, Hide)

void DelayShow::OnCreate() {
    group = object->Get<CanvasGroup>();
    group->alpha = 0;
    group->catchesPointer = false;
}

void DelayShow::Show() {
    Interrupt();
    Tweens::Fade(group, 1, ShowSeconds).After(delayTime).RealTime();
    touchSwitch = DelayCallManager::DelayCall(
        this, [this] { group->catchesPointer = true; }, TouchDelay, /*scaledTime=*/false);
}

void DelayShow::Hide() {
    Interrupt();
    Tweens::Fade(group, 0, HideSeconds).RealTime();
}

void DelayShow::Interrupt() {
    Tweens::Kill(group);
    // Without this, a Hide within 0.7 s of Show would leave a faded-out group that catches
    // touches.
    touchSwitch.Cancel();
    group->catchesPointer = false;
}

}  // namespace brimhold
