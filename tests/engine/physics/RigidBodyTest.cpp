/*
 * Drops simulated bodies onto a ground slab and checks where they end up, what they strike and
 * when they lose their motion. AddGround and AddDrop build the usual setting; tests that need free
 * fall or flight leave the ground out. Bodies are pushed by impulses, accelerations or direct
 * writes to velocity and transform, and RunFor or fixed steps then advance the simulation before
 * the results are read.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class RigidBodyTest : public EngineTest {
protected:
    // The slab is 1 thick and centred at y = -0.5, which puts its top at y = 0.
    void AddGround() { Spawn("{layer: Ground, BoxCollider: {center: [0, -0.5, 0], size: [40, 1, 40]}}"); }
    // The box is centred half its height above the object's origin, so an upright drop at rest has
    // its position at y = 0.
    Ref<RigidBody> AddDrop() {
        return Spawn(
                   "{layer: Drop, position: [0, 3, 0], BoxCollider: {center: [0, 0.25, 0], size: 0.5}, RigidBody: {}}")
            ->Get<RigidBody>();
    }
};

TEST_F(RigidBodyTest, ADropFallsThroughAUnitAndLandsOnceOnTheGround) {
    AddGround();
    const auto unit = Spawn("{layer: Unit, position: [0.1, 1, 0], CapsuleCollider: {}}");
    const auto drop = AddDrop();
    std::vector<std::string> struck;
    drop->object->Get<Collider>()->OnCollision.Add(
        [&](Ref<Collider> other) { struck.push_back(other->object->layer.Name()); });

    RunFor(3);
    EXPECT_LT(Length(drop->transform->Position()), 0.05f);
    EXPECT_EQ(unit->transform->Position(), Vec3(0.1f, 1, 0));
    // A single entry shows two things: the unit in the way was not struck, and resting on the
    // ground does not count as a new collision in later steps.
    EXPECT_THAT(struck, testing::ElementsAre("Ground"));
}

TEST_F(RigidBodyTest, ASleepingBodyWakesForAnImpulseAndForAMove) {
    AddGround();
    const auto drop = AddDrop();
    // Five seconds let the drop land and come to rest, so that the impulse finds it asleep.
    RunFor(5);
    drop->AddImpulse({0, 5, 0});
    RunFor(0.5f);
    // For unit mass and a gravity near 9.8, the height after half a second is 5 * 0.5 - 0.5 * 9.8
    // * 0.25, about 1.27.
    EXPECT_NEAR(drop->transform->Position().y, 1.25f, 0.15f);

    RunFor(5);
    // Writing the transform must wake the body too, or it would hang at y = 2.
    drop->transform->SetPosition({7, 2, 0});
    RunFor(2);
    EXPECT_LT(Distance(drop->transform->Position(), {7, 0, 0}), 0.05f);
}

TEST_F(RigidBodyTest, ADropThatGrowsFromNothingSpinsWithinItsLimitAndStaysAboveGround) {
    AddGround();
    const auto drop = AddDrop();
    drop->maxAngularVelocity = 10;
    drop->AddTorqueImpulse({80, 150, -80});
    for (int step = 0; step <= 10; ++step) {
        // Scale goes from 0 to 1 in tenths, so the first step simulates a body without volume. The
        // impulse is far above the limit, and the spin must stay just under 10 while the size
        // changes.
        drop->transform->SetLocalScale(Vec3(float(step) / 10));
        Step(1, Time::FixedStep);
        EXPECT_NEAR(Length(drop->angularVelocity), 9.9f, 0.15f);
    }
    RunFor(5);
    // The drop may rest on another face, which would lift its origin off the ground. The centre of
    // its box is at 0.25 on whichever face it lies.
    EXPECT_NEAR(drop->object->Get<Collider>()->WorldShape().center.y, 0.25f, 0.03f);
}

TEST_F(RigidBodyTest, AKinematicOrPooledBodyLosesItsMotion) {
    const auto drop = AddDrop();
    RunFor(0.5f);
    drop->isKinematic = true;
    drop->transform->SetPosition({1, 1, 1});
    RunFor(0.5f);
    // Exact equality, because a kinematic body must stay precisely where it was put, without
    // gravity or leftover speed.
    EXPECT_EQ(drop->transform->Position(), Vec3(1));
    EXPECT_EQ(drop->velocity, Vec3());

    drop->isKinematic = false;
    RunFor(0.5f);
    // The fall starts again from rest: half a second of gravity gives about -4.9.
    EXPECT_LT(drop->velocity.y, -4);
    drop->object->SetActive(false);
    EXPECT_EQ(drop->velocity, Vec3());
}

TEST_F(RigidBodyTest, AnAddedAccelerationLastsOneStepWithOrWithoutACollider) {
    for (const char* yaml :
         {"RigidBody: {useGravity: false}", "{RigidBody: {useGravity: false}, SphereCollider: {}}"}) {
        const auto arrow = Spawn(yaml)->Get<RigidBody>();
        arrow->velocity = {0, 0, 6};
        // Fifty steps make one second. Accelerating at -2 covers about 1 down and leaves a speed
        // of 2, which covers 2 more in the second without pushes, so y ends near -3. An
        // acceleration that stayed in force would end near -4.
        for (int step = 0; step < 50; ++step) {
            arrow->AddAcceleration({0, -2, 0});
            Step(1, Time::FixedStep);
        }
        Step(50, Time::FixedStep);
        EXPECT_LT(Distance(arrow->transform->Position(), {0, -3, 12}), 0.05f) << yaml;
    }
}

TEST_F(RigidBodyTest, ABodyMayBeDestroyedInItsOwnCollision) {
    AddGround();
    const auto drop = AddDrop();
    // The listener destroys the body that is being reported, so the simulation must not touch it
    // after the call. The reference then tests false.
    drop->object->Get<Collider>()->OnCollision.Add([&] { DestroyNow(drop->object); });
    RunFor(2);
    EXPECT_FALSE(drop);
}

TEST_F(RigidBodyTest, TheSameThrowsLandInTheSamePlacesInEveryRun) {
    const auto landings = [this] {
        // Both runs must begin from the same fresh state, or leftovers of the first would change
        // the second.
        Restart();
        AddGround();
        std::vector<Ref<RigidBody>> drops;
        for (float i = 0; i < 12; ++i) {
            drops.push_back(AddDrop());
            drops.back()->AddImpulse({i / 4 - 1, 5, 1});
            drops.back()->AddTorqueImpulse({i, 3, -i});
        }
        RunFor(3);
        std::vector<Vec3> places;
        for (const auto& drop : drops) places.push_back(drop->transform->Position());
        return places;
    };
    // The positions are compared exactly: a difference in the last bit already counts as a
    // different run.
    EXPECT_EQ(landings(), landings());
}

}  // namespace
}  // namespace engine
