#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Layer.h"

namespace engine {

struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Queries over the enabled colliders, triggers included, where they stand at the moment of the call.
class Physics {
public:
    static Vec3 Gravity();

    /// In the order in which the colliders were enabled.
    static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers);
    /// The nearest hit. `direction` may have any length; colliders that hold the origin are passed over.
    static std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction, float length, LayerMask layers);

    /// Moves the rigid bodies and raises the contacts. The frame calls it once for each fixed step.
    static void Step(float deltaTime);
};

}  // namespace engine
