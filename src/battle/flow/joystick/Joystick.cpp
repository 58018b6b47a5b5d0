/*
 * Turns a drag or the held keys into the input and the lean of the handle that JoystickBase keeps.
 * A drag is measured from a start point that moves along with the background. The keyboard methods
 * are meant to be called every frame, since a call without keys is what releases the stick.
 */
#include "battle/flow/joystick/Joystick.h"

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"

namespace brimhold {

namespace {

float KeyAxis(Key negative, Key positive) {
    // Opposite keys held together cancel out to 0.
    return (Input::IsHeld(positive) ? 1.0f : 0.0f) - (Input::IsHeld(negative) ? 1.0f : 0.0f);
}

Vec2 KeyDirection() {
    // Normalizing keeps diagonals from being faster: W and D give about (0.71, 0.71).
    return Normalized({KeyAxis(Key::A, Key::D), KeyAxis(Key::S, Key::W), 0});
}

}  // namespace

ENGINE_REGISTER(Joystick)

void Joystick::HandleKeyboardInput() {
    SteerByKeys(KeyDirection());
}

void Joystick::HandleKeyboardInputTest() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return Log::Error("The joystick has no camera to steer by");

    const Vec2 keys = KeyDirection();
    const Vec3 forward = Normalized(Flat(camera->transform->Forward()));
    const Vec3 right = Normalized(Flat(camera->transform->Right()));
    const Vec3 ground = Normalized(keys.y * forward + keys.x * right);
    SteerByKeys({ground.x, ground.z});
}

void Joystick::OnPointerDown(const Pointer& pointer) {
    startTouchPosition = pointer.position;
    JoystickBase::OnPointerDown(pointer);
}

void Joystick::OnDrag(const Pointer& pointer) {
    // The range is a divisor below, so it must be above zero.
    if (!isDragging || HandleRange() <= 0) return;

    const Vec2 reach = InRadii(pointer.position - startTouchPosition);
    const float distance = glm::length(reach);
    if (distance > HandleRange()) {
        // With a radius of 100 pixels, a range of 1 and a finger 130 to the right, reach is 1.3
        // and pull 30. Start point and background both move by 30, which leaves an offset of 100
        // and an input of 1.
        const Vec2 pull = Radius() * (reach / distance) * (distance - HandleRange());
        startTouchPosition += pull;
        background->Translate({pull, 0});
    }
    SetInput(InRadii(pointer.position - startTouchPosition) / HandleRange());
    LeanHandle(HandleInput(Direction()));
}

void Joystick::SteerByKeys(Vec2 direction) {
    if (direction != Vec2()) {
        SetInput(direction);
        LeanHandle(direction);
        Show();
    } else if (!isDragging) {
        Release();
    }
}

}  // namespace brimhold
