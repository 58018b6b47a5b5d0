#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Lets gravity and impulses move its object, which lands on the solids that the solid collider beside it meets.
/// Without such a collider it flies through everything. It never pushes anything but another rigid body, and its
/// transform may be written at any time.
class RigidBody : public Component {
public:
    float mass = 1;
    bool useGravity = true;
    /// A kinematic body is at rest and leaves its transform alone.
    bool isKinematic = false;
    float friction = 0.6f;
    float bounciness = 0;
    float angularDamping = 0.05f;
    /// Radians a second, as is `angularVelocity`.
    float maxAngularVelocity = 7;

    Vec3 velocity;
    Vec3 angularVelocity;

    void AddImpulse(Vec3 impulse) { velocity += impulse / mass; }
    /// Takes effect in the next step, when the body's size is known.
    void AddTorqueImpulse(Vec3 impulse) { torqueImpulse += impulse; }
    /// Acts during the next step only.
    void AddAcceleration(Vec3 added) { acceleration += added; }

private:
    friend class BulletWorld;
    friend class Dynamics;

    void OnEnable() override;
    void OnDisable() override;

    void Rest();
    /// The step of a body that has no collider.
    void FlyFreely(float deltaTime);
    /// Sets the angular velocity, held to its limit.
    void Spin(Vec3 wanted);

    Vec3 torqueImpulse;
    Vec3 acceleration;

    ENGINE_COMPONENT(RigidBody, Component,
                     (mass, useGravity, isKinematic, friction, bounciness, angularDamping, maxAngularVelocity))
};

}  // namespace engine
