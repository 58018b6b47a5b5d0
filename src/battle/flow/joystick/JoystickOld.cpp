/*
 * Measures each drag from the background's own position, so past one radius the input simply
 * clamps.
 */
#include "battle/flow/joystick/JoystickOld.h"

namespace brimhold {

ENGINE_REGISTER(JoystickOld)

void JoystickOld::OnDrag(const Pointer& pointer) {
    const Vec2 reach = InRadii(pointer.position - Vec2(background->Position()));
    SetInput(reach);
    LeanHandle(HandleInput(reach));
}

}  // namespace brimhold
