/*
 * Stores the rotation at creation and reapplies it in each late update, overriding earlier turns.
 */
#include "battle/units/views/IgnoreRotate.h"

namespace brimhold {

ENGINE_REGISTER(IgnoreRotate)

void IgnoreRotate::OnCreate() {
    defaultRotation = transform->Rotation();
}

void IgnoreRotate::OnLateUpdate() {
    transform->SetRotation(defaultRotation);
}

}  // namespace brimhold
