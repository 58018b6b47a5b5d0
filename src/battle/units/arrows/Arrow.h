#pragma once

#include "core/Prelude.h"

namespace engine {
class RigidBody;
}

namespace brimhold {

class Health;

/// An arrow that is lobbed and left to its `CustomGravity`, so that it can miss. It lasts for one shot.
class Arrow : public Component {
public:
    /// The velocity of a throw at `angle` degrees that comes down near `to`.
    static Vec3 CalcBallisticVelocityVector(Vec3 from, Vec3 to, float angle, float gravityScale);

    /// Returns the time after which it gives up.
    float FlyToTarget(Ref<Health> newTarget, float newDamage, Ref<SceneObject> shooter);

private:
    void OnUpdate() override;
    void HitTarget();
    void OnHitArrow();

    Ref<RigidBody> rb;
    Ref<SceneObject> view;

    Ref<Health> target;
    float damage = 0;
    Ref<SceneObject> source;
    bool isFlyNow = false;
    RoutineHandle hitDelay;

    ENGINE_COMPONENT(Arrow, Component, (rb, view))
};

}  // namespace brimhold
