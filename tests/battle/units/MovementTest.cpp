/*
 * Drives battle units around an arena and checks where they end up, what their animator is told
 * and which target or state their brain holds. Each test places units with yaml overrides, gives
 * an order or an opponent, and lets time pass with Step, RunFor or RunUntil before it reads the
 * result. Checks with no time between them and the triggering call demand that the effect happens
 * inside that call.
 */
#include "battle/units/animation/AnimatorHolder.h"
#include "battle/units/movement/AfterBattleBehaviourGoToStartPosition.h"
#include "battle/units/movement/MoveBase.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "support/ArenaTest.h"

namespace brimhold {
namespace {

class MovementTest : public ArenaTest {
protected:
    static float DistanceTo(Ref<Health> unit, Vec3 point) { return Distance(unit->transform->Position(), point); }
    static bool Plays(Ref<Health> unit, const char* name) {
        return unit->object->Get<AnimatorHolder>()->Animator()->Bool(name);
    }
};

TEST_F(MovementTest, AWalkerFollowsAnObjectOnlyWhenToldToAndStopsWhenItIsGone) {
    for (const bool follows : {false, true}) {
        const auto unit = Dummy(HealthType::Ally, {});
        const auto flag = Spawn("position: [0, 0, 3]");
        // The last argument is an offset kept from the flag. With follows false the goal stays
        // where the flag stood at this call, so the unit ends at {1, 0, 3}; with true it ends at
        // {1, 0, 6}.
        unit->move->MoveTo(flag->transform, follows, {1, 0, 0});
        flag->transform->SetPosition({0, 0, 6});
        RunFor(4);
        EXPECT_LT(DistanceTo(unit, {1, 0, follows ? 6 : 3}), 0.2f);

        DestroyNow(flag);
        RunFor(0.6f);
        // A unit sent to a fixed place still counts as moving after it has arrived, whatever
        // becomes of the flag. The follower has lost its goal and must stop.
        EXPECT_EQ(unit->move->IsMoveNow(), !follows);
        EXPECT_EQ(Plays(unit, "Move"), !follows);
        DestroyNow(unit->object);
    }
}

TEST_F(MovementTest, AFloaterSpringsAfterAnObjectButTakesOneStepToAPoint) {
    // The dummy's walking parts are removed so that TransformMove does the moving.
    const auto unit =
        Dummy(HealthType::Ally, {}, "NavAgent: remove\nNavMeshMove: remove\nTransformMove: {smoothTime: 0.3}");
    Step();
    unit->move->MoveTo({0, 0, 10});
    RunFor(1);
    EXPECT_LT(DistanceTo(unit, {}), 0.5f);
    EXPECT_FALSE(unit->move->IsMoveNow());

    unit->move->MoveTo(Spawn("position: [10, 2, 0]")->transform, false);
    RunFor(0.3f);
    // This is one smoothTime after the start. A critically damped spring has then covered 1 -
    // 3/e², about 0.59, of its 10 units, which fits the expected 6.
    EXPECT_NEAR(unit->transform->Position().x, 6, 0.5f);
    RunFor(2);
    EXPECT_LT(DistanceTo(unit, {10, 2, 0}), 0.01f);
}

TEST_F(MovementTest, AGuardLuredTooFarWalksHomeUntouchable) {
    const auto guard =
        Place("MeleeAlly", {}, "AfterBattleBehaviourGoToStartPosition: {maxDistanceFromStartPosition: 6}");
    const auto lure = Dummy(HealthType::Enemy, {0, 0, 4});
    ASSERT_TRUE(RunUntil([&] {
        // The lure is put 4 ahead of the guard again at each check, so the guard keeps chasing
        // until its distance limit breaks the pursuit.
        lure->transform->SetPosition(guard->transform->Position() + Vec3{0, 0, 4});
        return guard->Immortal();
    }));
    // The limit is 6, and the guard may overrun it a little before it turns: anything from 5.9 to
    // 8.1 passes.
    EXPECT_NEAR(DistanceTo(guard, {}), 7, 1.1f);
    EXPECT_FALSE(Brain(guard)->CurrentTargetHealth);

    ASSERT_TRUE(RunUntil([&] { return !guard->Immortal(); }));
    RunFor(1.1f);
    EXPECT_LT(DistanceTo(guard, {}), 0.1f);
    // The walk home leads towards negative z, so facing forward again means that the guard has
    // turned round after arriving.
    EXPECT_GT(guard->transform->Forward().z, 0.99f);
    lure->transform->SetPosition({0, 0, 3});
    RunFor(0.6f);
    EXPECT_EQ(Brain(guard)->CurrentTargetHealth, lure);
}

TEST_F(MovementTest, AGuardsPostIsWhereItWasPlacedForThisLife) {
    // Both lives come from one prefab, which lets the second Place draw on the pool that the first
    // guard returned to.
    const Ref<PrefabComponent> kind = Kind("MeleeAlly", "AfterBattleBehaviourGoToStartPosition:");
    Ref<SceneObject> firstLife;
    for (const Vec3& post : {Vec3{3, 0, 0}, Vec3{-3, 0, 2}}) {
        const auto guard = Place(kind, post);
        EXPECT_EQ(guard->object->Get<AfterBattleBehaviourGoToStartPosition>()->StartPosition(), post);
        if (firstLife) {
            EXPECT_EQ(guard->object, firstLife) << "the pool hands the same unit out again";
        }
        firstLife = guard->object;
        guard->Death();
        // Gives the dead guard time to go back to the pool; the next pass relies on getting it
        // again.
        RunFor(1.1f);
    }
}

TEST_F(MovementTest, AUnitThatStopsAfterBattleStaysMortal) {
    const auto unit = Place("MeleeAlly", {}, "AfterBattleBehaviourStop:");
    const auto target = Dummy(HealthType::Enemy, {0, 0, 5});
    ASSERT_TRUE(RunUntil([&] { return unit->move->IsMoveNow(); }));
    target->Death();
    // No time has passed since the death, so the unit must halt within that call and not at its
    // next update.
    EXPECT_FALSE(unit->move->IsMoveNow());
    EXPECT_FALSE(unit->Immortal());
    EXPECT_EQ(Brain(unit)->CurrentUnitState(), BattleUnitState::Idle);
}

TEST_F(MovementTest, APatrolStrollsUntilAFightBegins) {
    const auto unit =
        Place("MeleeAlly", {0, 0, 10}, "UnitPatrolling: {unitBase: ., move: ., PatrollingAroundUnit: true}");
    const auto agent = unit->object->Get<NavAgent>();
    Step(3);
    EXPECT_TRUE(Plays(unit, "WalkMove"));
    EXPECT_FLOAT_EQ(agent->speed, 0.4f);
    ASSERT_TRUE(RunUntil([&] { return !unit->move->IsMoveNow(); }));
    // Waiting for a halt and then for a new start shows that the patrol goes on after its first
    // leg.
    ASSERT_TRUE(RunUntil([&] { return unit->move->IsMoveNow(); }));

    Dummy(HealthType::Enemy, unit->transform->Position() + Vec3{0, 0, 4});
    RunFor(0.6f);
    EXPECT_FALSE(Plays(unit, "WalkMove"));
    EXPECT_EQ(agent->speed, 2);
}

// The terrace top lies at y 1.5 and begins at z 3. The ramp meets it near x 6 and reaches the
// ground near x 14, so a target 4.5 ahead of the unit can be walked to only by a long way round.
TEST_F(MovementTest, AUnitScreamsBelowATargetThatOnlyADetourLeadsTo) {
    // A terrace whose ramp starts far to the right.
    Spawn(R"(
layer: Ground
BoxCollider: {center: [0, -0.5, 0], size: [40, 1, 20]}
NavSurface: {size: [40, 10, 20]}
/Terrace: {layer: Ground, position: [-2, 0.75, 5], BoxCollider: {size: [16, 1.5, 4]}}
/Ramp: {layer: Ground, position: [9.9, 0.5, 5], rotation: [0, 0, -10.8], BoxCollider: {size: [8.2, 0.5, 4]}})");
    const auto unit = Place("MeleeAlly", {}, R"(
MeleUnit: {heightMoveMechanic: .}
HeightMoveMechanic: {move: ., unit: ., animatorHolder: .})");
    const auto target = Dummy(HealthType::Enemy, {0, 1.5f, 4.5f});

    ASSERT_TRUE(RunUntil([&] { return Plays(unit, "Scream"); }, 5));
    EXPECT_LT(DistanceTo(unit, {0, 0, 1.8f}), 0.5f);

    // The target is now on open ground, so the unit has to drop the scream and fight in the
    // ordinary way.
    target->transform->SetPosition({-4, 0, 1});
    ASSERT_TRUE(RunUntil([&] { return target->CurrentHealth() < 100; }, 6));
    EXPECT_FALSE(Plays(unit, "Scream"));
}

}  // namespace
}  // namespace brimhold
