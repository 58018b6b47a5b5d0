/*
 * Loops a hand up and down until it is hidden.
 */
#include "battle/flow/joystick/JoystickTutorial.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace brimhold {

namespace {

constexpr float HandHeight = 69;
constexpr float StrokeSeconds = 0.9f;

}  // namespace

ENGINE_REGISTER(JoystickTutorial)
ENGINE_OPERATIONS(JoystickTutorial, Show, Hide)

void JoystickTutorial::Show() {
    showable->Show();
    Tweens::Kill(hand);
    // The killed loop may have left the hand anywhere along its stroke, so each showing begins at
    // the position stored in OnCreate.
    hand->SetLocalPosition(handStart);
    Tweens::LocalMoveY(hand, HandHeight, StrokeSeconds).Linear().Forever(Loop::Yoyo);
    isWork = true;
}

void JoystickTutorial::Hide() {
    Tweens::Kill(hand);
    showable->Group()->alpha = 0;
    showable->Hide();
}

}  // namespace brimhold
