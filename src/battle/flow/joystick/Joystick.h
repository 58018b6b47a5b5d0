#pragma once

#include "battle/flow/joystick/JoystickBase.h"

namespace brimhold {

/// The joystick whose background is pulled along by a finger that goes beyond the handle's range.
class Joystick : public JoystickBase {
public:
    /// Steers by W, A, S and D for this frame.
    void HandleKeyboardInput();
    /// The same, turned into a direction on the ground as the main camera sees it.
    void HandleKeyboardInputTest();

private:
    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void SteerByKeys(Vec2 direction);

    Vec2 startTouchPosition;

    ENGINE_COMPONENT(Joystick, JoystickBase, ())
};

}  // namespace brimhold
