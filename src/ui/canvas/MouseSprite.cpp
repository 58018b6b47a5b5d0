/*
 * Moves a sprite to the pointer on each update, squeezes it while the left button is held, and
 * keeps the system's cursor hidden until the component is disabled.
 */
#include "ui/canvas/MouseSprite.h"

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace brimhold {
namespace {

constexpr Vec3 PressedScale{1, 0.85f, 1};
constexpr float DistanceFromCamera = 1;

}  // namespace

ENGINE_REGISTER(MouseSprite)

void MouseSprite::OnCreate() {
    const Ref<Canvas> canvas = object->GetInParents<Canvas>();
    isInCanvas = canvas && !canvas->IsInWorld();
}

void MouseSprite::OnUpdate() {
    if (Input::WasPressed(MouseButton::Right)) view->SetActive(!view->IsActiveSelf());
    // Repeated on each update, so the cursor is hidden again after OnDisable has brought it back
    // and the component is enabled once more.
    Input::SetCursorVisible(false);
    FollowPointer();
    transform->SetLocalScale(Input::IsHeld(MouseButton::Left) ? PressedScale : Vec3(1));
}

void MouseSprite::OnDisable() {
    Input::SetCursorVisible(true);
}

void MouseSprite::FollowPointer() {
    const Vec2 pointer = Input::PointerPosition();
    if (isInCanvas) {
        transform->SetPosition({pointer, 0});
    } else if (const Ref<Camera> camera = Camera::Main()) {
        // The pointer has no depth, so it gets one here. Without a main camera the sprite stays
        // where it was.
        transform->SetPosition(camera->ScreenToWorld({pointer, DistanceFromCamera}));
    }
}

}  // namespace brimhold
