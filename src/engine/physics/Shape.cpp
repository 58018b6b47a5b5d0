/*
 * Decides whether two shapes overlap and where a ray enters one, with the simplest test that fits.
 * A sphere is measured against the nearest point of the other shape's core, two capsules by the
 * nearest points of their axes, and other pairs by Bullet once their bounding spheres have passed.
 * Rays go to Bullet as well, after similar early tests.
 */
#include "engine/physics/Shape.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "engine/physics/Bullet.h"

namespace engine {
namespace {

bool Within(Vec3 offset, float distance) {
    return SquaredLength(offset) <= distance * distance;
}

bool OverlapsSphere(const Shape& shape, Vec3 center, float radius) {
    // In the shape's own frame, clamping gives the nearest point of its core box. For half extents
    // {1, 1, 1} without a radius, a ball of radius 0.5 at local {1.4, 0, 0} is 0.4 away, so it
    // overlaps.
    const Vec3 local = glm::conjugate(shape.rotation) * (center - shape.center);
    return Within(local - glm::clamp(local, -shape.halfExtents, shape.halfExtents), shape.radius + radius);
}

bool CapsulesOverlap(const Shape& a, const Shape& b) {
    // At or below this squared sine the axes count as parallel. Dividing by it would magnify
    // rounding errors, so the search starts from the middle of a's axis instead.
    constexpr float Parallel = 1e-6f;
    const Vec3 axisA = a.rotation * Axis::Up;
    const Vec3 axisB = b.rotation * Axis::Up;
    const Vec3 offset = b.center - a.center;
    const float cosine = glm::dot(axisA, axisB);
    const float sineSquared = 1 - cosine * cosine;

    // The point of a's axis nearest to b's line, then the point of b's axis nearest to that.
    const float free =
        sineSquared > Parallel ? (glm::dot(offset, axisA) - cosine * glm::dot(offset, axisB)) / sineSquared : 0;
    const float alongA = std::clamp(free, -a.halfExtents.y, a.halfExtents.y);
    const float alongB = std::clamp(glm::dot(axisA * alongA - offset, axisB), -b.halfExtents.y, b.halfExtents.y);
    // This finds the nearest point of a's axis afresh, which corrects `alongA` when clamping has
    // moved the point on b.
    return OverlapsSphere(a, b.center + axisB * alongB, b.radius);
}

bool ConvexOverlap(const Shape& a, const Shape& b) {
    const auto first = bullet::MakeShape(a);
    const auto second = bullet::MakeShape(b);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = bullet::To(a.center, a.rotation);
    input.m_transformB = bullet::To(b.center, b.rotation);

    btPointCollector closest;
    btGjkPairDetector(first.get(), second.get(), &simplex, &penetration).getClosestPoints(input, closest, nullptr);
    // Bullet gives penetration as a negative distance, and zero means touching.
    return closest.m_hasResult && closest.m_distance <= 0;
}

}  // namespace

Shape Shape::Capsule(Vec3 from, Vec3 to, float radius) {
    constexpr float Shortest = 1e-5f;
    const float length = glm::distance(from, to);
    // A segment this short has no usable direction to divide out, so a sweep that hardly moved
    // becomes a sphere at its end.
    if (length < Shortest) return Sphere(to, radius);
    return {(from + to) / 2.f, Quat(Axis::Up, (to - from) / length), {0, length / 2, 0}, radius};
}

bool Shape::Overlaps(const Shape& other) const {
    if (IsSphere()) return OverlapsSphere(other, center, radius);
    if (other.IsSphere()) return OverlapsSphere(*this, other.center, other.radius);
    if (!IsBox() && !other.IsBox()) return CapsulesOverlap(*this, other);
    // Each shape is first tested against the other's bounding sphere. Failing either test proves
    // them apart, so the costlier convex test runs only when both pass.
    return OverlapsSphere(*this, other.center, other.OuterRadius()) && OverlapsSphere(other, center, OuterRadius()) &&
           ConvexOverlap(*this, other);
}

std::optional<ShapeHit> Shape::Cast(Vec3 origin, Vec3 direction, float length) const {
    // Bullet's precision is a share of the ray's length, so the ray goes no further than the shape does.
    length = std::min(length, glm::distance(origin, center) + OuterRadius());
    // A shape 10 away with an outer radius of 2 cuts a ray of 1000 down to 12, and no part of the
    // shape lies beyond that.
    const Vec3 end = origin + direction * length;
    // The origin as a ball of radius 0 tells whether the ray starts inside. The ray as a capsule
    // of radius 0 must then reach the bounding sphere.
    if (OverlapsSphere(*this, origin, 0) || !OverlapsSphere(Capsule(origin, end, 0), center, OuterRadius())) return {};

    const auto form = bullet::MakeShape(*this);
    const btMatrix3x3 unturned = btMatrix3x3::getIdentity();
    btCollisionObject object;
    btCollisionWorld::ClosestRayResultCallback result(bullet::To(origin), bullet::To(end));
    btCollisionWorld::rayTestSingle(btTransform(unturned, bullet::To(origin)), btTransform(unturned, bullet::To(end)),
                                    &object, form.get(), bullet::To(center, rotation), result);
    if (!result.hasHit()) return {};
    // The fraction belongs to the shortened ray, so it scales the shortened length: 0.75 of 12 is
    // a distance of 9.
    return ShapeHit{result.m_closestHitFraction * length, bullet::From(result.m_hitNormalWorld)};
}

}  // namespace engine
