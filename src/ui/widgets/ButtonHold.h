#pragma once

#include "core/Prelude.h"
#include "engine/ui/PointerListener.h"

namespace brimhold {

/// Tells a tap from a press that is held for `holdTime` seconds of game time. A press in between is neither. A player
/// who keeps tapping a control that wants holding is reminded to hold it.
class ButtonHold : public Component, public PointerListener {
public:
    static constexpr int NotificationClickCount = 5;
    static constexpr float StartHoldTime = 0.25f;

    float holdTime = 2;
    /// Whether holding does something, which turns the reminder on.
    bool isHoldButton = false;

    /// Raised while the finger is still down.
    Event<> onHoldAction;
    Event<> onClickAction;
    Event<> onPressDownAction;
    Event<> onPressUpAction;

    void ResetAllListeners();
    void UpdateStatus(bool holdButton) { isHoldButton = holdButton; }

private:
    void OnPointerEnter(const Pointer&) override { isPointer = true; }
    void OnPointerExit(const Pointer&) override { isPointer = false; }
    void OnPointerDown(const Pointer&) override;
    void OnPointerUp(const Pointer&) override;

    Routine Hold();
    void Click();

    bool isPressed = false;
    bool isPointer = false;
    /// The press has lasted too long to be a click.
    bool startHolding = false;
    int clickCount = 0;

    ENGINE_COMPONENT(ButtonHold, Component, (holdTime, isHoldButton))
};

}  // namespace brimhold
