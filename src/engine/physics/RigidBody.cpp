/*
 * Keeps a body listed with the dynamics while it is enabled, and integrates the motion of one that
 * has no solid collider.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace engine {

ENGINE_REGISTER(RigidBody)

void RigidBody::OnEnable() {
    PhysicsWorld::Current().dynamics.Add(*this);
}

void RigidBody::OnDisable() {
    PhysicsWorld::Current().dynamics.Remove(*this);
    // A pooled body must not carry its last motion into its next life.
    Rest();
}

void RigidBody::Rest() {
    velocity = angularVelocity = torqueImpulse = acceleration = {};
}

void RigidBody::FlyFreely(float deltaTime) {
    // The exchange empties the acceleration, so it acts once. Velocity changes before position:
    // from rest, an acceleration of 10 over 0.02 s gives a velocity of 0.2 and a move of 0.004 in
    // the same step.
    velocity += std::exchange(acceleration, {}) * deltaTime;
    // Without a collider there is no size to work out an inertia from, so the mass alone divides
    // the torque.
    Spin(angularVelocity + std::exchange(torqueImpulse, {}) / mass);

    transform->Translate(velocity * deltaTime);
    const float turn = Length(angularVelocity) * deltaTime * RadiansToDegrees;
    // Multiplying from the left turns the object about a world axis. Without a turn there is no
    // axis to use.
    if (turn > 0) transform->SetRotation(AngleAxis(turn, angularVelocity) * transform->Rotation());
}

void RigidBody::Spin(Vec3 wanted) {
    // Going from zero towards the wanted spin by at most the limit shortens it but keeps its axis:
    // 10 becomes 7 at the default limit.
    angularVelocity = MoveTowards(Vec3{}, wanted, maxAngularVelocity);
}

}  // namespace engine
