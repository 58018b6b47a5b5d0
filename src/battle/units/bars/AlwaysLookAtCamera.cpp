/*
 * Copies the main camera's rotation in each late update, and keeps the last one while there is no
 * camera.
 */
#include "battle/units/bars/AlwaysLookAtCamera.h"

#include "engine/render/Camera.h"

namespace brimhold {

ENGINE_REGISTER(AlwaysLookAtCamera)

void AlwaysLookAtCamera::OnLateUpdate() {
    if (const Ref<Camera> camera = Camera::Main()) transform->SetRotation(camera->transform->Rotation());
}

}  // namespace brimhold
