#pragma once

#include "battle/flow/joystick/JoystickBase.h"

namespace brimhold {

/// The joystick whose background stays where the finger went down.
class JoystickOld : public JoystickBase {
    void OnDrag(const Pointer& pointer) override;

    ENGINE_COMPONENT(JoystickOld, JoystickBase, ())
};

}  // namespace brimhold
