/*
 * Picks the Bullet shape for a form, raising box half extents and radii to a minimum thickness.
 */
#include "engine/physics/Bullet.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace engine::bullet {

std::unique_ptr<btConvexShape> MakeShape(const Shape& shape) {
    constexpr float Thinnest = 0.01f;
    if (shape.IsBox()) return std::make_unique<btBoxShape>(To(glm::max(shape.halfExtents, Thinnest)));

    const float radius = std::max(shape.radius, Thinnest);
    if (shape.IsSphere()) return std::make_unique<btSphereShape>(radius);
    // Bullet wants the distance between the centres of the caps, so the half extent covers only
    // the straight part.
    return std::make_unique<btCapsuleShape>(radius, 2 * shape.halfExtents.y);
}

}  // namespace engine::bullet
