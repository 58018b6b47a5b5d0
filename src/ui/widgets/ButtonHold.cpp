/*
 * A press starts a routine that adds up frame time, and the release stops it. The release counts
 * as a click only if startHolding is still false and the pointer is over the control. A press that
 * the canvas group refuses leaves isPressed false, so its release is ignored too.
 */
#include "ui/widgets/ButtonHold.h"

#include "engine/ui/CanvasGroup.h"
#include "ui/notifications/GameNotifications.h"

namespace brimhold {

ENGINE_REGISTER(ButtonHold)

void ButtonHold::ResetAllListeners() {
    if (!isHoldButton) clickCount = 0;
    for (Event<>* listeners : {&onHoldAction, &onClickAction, &onPressDownAction, &onPressUpAction}) listeners->Clear();
}

void ButtonHold::OnPointerDown(const Pointer&) {
    isPressed = CanvasGroup::AllowsInput(*object);
    if (!isPressed) return;
    // A control that was switched off in mid-press never heard that press end.
    startHolding = false;
    StopRoutines();
    StartRoutine(Hold());
    onPressDownAction.Raise();
}

void ButtonHold::OnPointerUp(const Pointer&) {
    if (!std::exchange(isPressed, false)) return;
    StopRoutines();
    if (!startHolding && isPointer) Click();
    onPressUpAction.Raise();
}

Routine ButtonHold::Hold() {
    float holdTimer = 0;
    do {
        co_await NextFrame();
        holdTimer += Time::Delta();
        // With a holdTime of 2 the press stops being a click after 0.25 s, with 0.1 after 0.1 s.
        // Taking the smaller one keeps a completed hold from also ending as a click.
        startHolding = holdTimer >= std::min(StartHoldTime, holdTime);
    } while (holdTimer < holdTime);

    clickCount = 0;
    onHoldAction.Raise();
}

void ButtonHold::Click() {
    ++clickCount;
    onClickAction.Raise();
    // A click listener can reset the count, and 0 % 5 is 0, so the check above zero keeps the
    // reminder from showing then.
    if (isHoldButton && clickCount > 0 && clickCount % NotificationClickCount == 0) {
        GameNotifications::Show(transform->Position(), "Press & Hold");
    }
}

}  // namespace brimhold
