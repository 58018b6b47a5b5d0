#pragma once

#include <optional>

#include "engine/base/Math.h"

namespace engine {

struct ShapeHit {
    float distance = 0;
    Vec3 normal;
};

/// A volume in world space: an oriented box grown by a radius. With no extents it is a sphere and with one it is a
/// capsule, so a single type serves every collider, query and sweep.
struct Shape {
    Vec3 center;
    Quat rotation;
    Vec3 halfExtents;
    float radius = 0;

    static Shape Sphere(Vec3 center, float radius) { return {.center = center, .radius = radius}; }
    static Shape Capsule(Vec3 from, Vec3 to, float radius);

    bool IsSphere() const { return halfExtents == Vec3{}; }
    bool IsBox() const { return halfExtents.x > 0 || halfExtents.z > 0; }

    /// Radius of the largest ball around the centre that fits inside.
    float InnerRadius() const { return radius + std::min({halfExtents.x, halfExtents.y, halfExtents.z}); }
    /// Radius of the smallest ball around the centre that holds it all.
    float OuterRadius() const { return radius + glm::length(halfExtents); }

    /// Touching counts.
    bool Overlaps(const Shape& other) const;
    /// Where a ray of unit `direction` enters; a ray that starts inside hits nothing.
    std::optional<ShapeHit> Cast(Vec3 origin, Vec3 direction, float length) const;
};

}  // namespace engine
