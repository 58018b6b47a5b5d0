/*
 * Tests overlap and ray queries at two levels. The Shape test compares pairs of spheres, capsules
 * and boxes as pure geometry, without a scene. The others spawn colliders and ask Physics about
 * them, with a layer mask choosing which ones count. No step runs between a change and the next
 * query, so the answers must reflect transforms and enabled states at once.
 */
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using PhysicsQueryTest = EngineTest;

TEST(Shape, OverlapsByItsTrueFormRatherThanItsBounds) {
    // The rounded ends add the radius, so the post reaches from y = -0.5 to 2.5. The first sphere
    // is 1.5 away with radii summing to 1.5, so touching counts as overlap. The one beside the cap
    // is about 1.7 away and misses, though the bounding boxes intersect.
    const Shape post = Shape::Capsule({0, 0, 0}, {0, 2, 0}, 0.5f);
    // Turned by 45 degrees, the plank runs along the diagonal through (2, 0, 2), which is 2.83
    // from its centre and within its half length of 3. The point (2, 0, -2) lies inside its bounds
    // but 2.33 from its side, out of reach for a radius of 1.
    const Shape plank{.rotation = FromYaw(45), .halfExtents = {0.5f, 0.5f, 3}};
    const struct {
        const char* name;
        Shape a, b;
        bool overlap;
    } cases[] = {
        {"sphere touching the post", Shape::Sphere({1.5f, 1, 0}, 1), post, true},
        {"sphere beside its cap", Shape::Sphere({1.2f, 3.2f, 0}, 1), post, false},
        {"capsule across it", Shape::Capsule({-5, 1.9f, 0.6f}, {1, 1.9f, 0.6f}, 0.2f), post, true},
        {"capsule past it", Shape::Capsule({-5, 1.9f, 0.8f}, {1, 1.9f, 0.8f}, 0.2f), post, false},
        {"capsule falling onto it", Shape::Capsule({0.1f, 9, 0}, {0.1f, 2.6f, 0}, 0.2f), post, true},
        {"capsule short of it", Shape::Capsule({0.1f, 9, 0}, {0.1f, 2.8f, 0}, 0.2f), post, false},
        {"sphere at the plank's end", Shape::Sphere({2, 0, 2}, 0.1f), plank, true},
        {"sphere in its empty corner", Shape::Sphere({2, 0, -2}, 1), plank, false},
        {"capsule through it", Shape::Capsule({1, -4, 1}, {1, 4, 1}, 0.1f), plank, true},
        {"box resting in it", {.center = {1, 0.9f, 1}, .halfExtents = Vec3(0.5f)}, plank, true},
        {"box above it", {.center = {1, 1.1f, 1}, .halfExtents = Vec3(0.5f)}, plank, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.Overlaps(c.b), c.overlap) << c.name;
        // Asked both ways round, since the answer must not depend on which shape comes first.
        EXPECT_EQ(c.b.Overlaps(c.a), c.overlap) << c.name;
    }
}

TEST_F(PhysicsQueryTest, AnOverlapSeesTheEnabledCollidersOfItsLayersWhereTheyStandNow) {
    // The parent's scale doubles the child's offset, so the sphere's centre is at z = 2. It is a
    // trigger and is found nevertheless.
    const auto parent = Spawn("{scale: 2, /Hit: {layer: Unit, SphereCollider: {center: [0, 0, 1], isTrigger: true}}}");
    const auto hit = parent->GetInChildren<Collider>();
    Spawn("{layer: Ground, BoxCollider: {size: 50}}");
    const LayerMask units{Layer::Named("Unit")};

    EXPECT_THAT(Physics::OverlapSphere({0, 0, 4}, 1, units), testing::ElementsAre(hit));
    // The turn carries the sphere from the z axis to x = 2, so the same query now fails and one on
    // the x axis succeeds.
    parent->transform->SetEuler({0, 90, 0});
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 4}, 1, units).empty());
    EXPECT_EQ(Physics::OverlapSphere({4, 0, 0}, 1, units).size(), 1u);
    hit->SetEnabled(false);
    EXPECT_TRUE(Physics::OverlapSphere({4, 0, 0}, 1, units).empty());
}

TEST_F(PhysicsQueryTest, ARayFindsTheNearestColliderOfItsLayersWithinItsLength) {
    // The farther collider is spawned first, so a ray that took the first match instead of the
    // nearest would fail here.
    Spawn("{layer: Obstacle, position: [0, 0, 9], CapsuleCollider: {}}");
    const auto wall = Spawn("{layer: Obstacle, position: [0, 0, 5], BoxCollider: {size: [4, 4, 2]}}");
    Spawn("{layer: Unit, position: [0, 0, 2], SphereCollider: {}}");
    const LayerMask obstacles{Layer::Named("Obstacle")};

    // The direction is not of unit length and the range is huge. The wall's front face is at 5 - 1
    // = 4, and the unit at z = 2 is nearer but on another layer.
    const std::optional<RayHit> hit = Physics::CastRay({}, {0, 0, 7}, 1e9f, obstacles);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->object, wall);
    EXPECT_NEAR(hit->point.z, 4, 0.02f);
    EXPECT_NEAR(hit->normal.z, -1, 0.02f);

    EXPECT_FALSE(Physics::CastRay({}, Axis::Forward, 3.9f, obstacles));
    // A zero direction gives no hit rather than an error.
    EXPECT_FALSE(Physics::CastRay({}, {}, 20, obstacles));
    // The ray starts inside the wall, which it ignores, and hits the capsule behind it at 9 - 0.5
    // = 8.5, a distance of 3.5.
    EXPECT_NEAR(Physics::CastRay({0, 0, 5}, Axis::Forward, 20, obstacles).value().distance, 3.5f, 0.02f);
}

}  // namespace
}  // namespace engine
