#pragma once

#include <memory>

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include "engine/physics/Shape.h"

/// Conversions between our values and Bullet's, for the few files that talk to it.
namespace engine::bullet {

inline btVector3 To(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btTransform To(Vec3 position, Quat q) {
    return btTransform({q.x, q.y, q.z, q.w}, To(position));
}

inline Vec3 From(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Quat From(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

/// The shape's form without its pose, and never so thin that Bullet cannot give it an inertia.
std::unique_ptr<btConvexShape> MakeShape(const Shape& shape);

}  // namespace engine::bullet
