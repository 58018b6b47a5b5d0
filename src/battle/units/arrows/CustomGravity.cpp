/*
 * Turns off the body's built-in gravity and adds the scaled world gravity as an acceleration on
 * each fixed step.
 */
#include "battle/units/arrows/CustomGravity.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace brimhold {

ENGINE_REGISTER(CustomGravity)

void CustomGravity::OnEnable() {
    body = object->Get<RigidBody>();
    body->useGravity = false;
}

void CustomGravity::OnFixedUpdate() {
    body->AddAcceleration(Physics::Gravity() * gravityScale);
}

}  // namespace brimhold
