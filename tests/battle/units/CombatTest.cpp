/*
 * Plays out fights between placed units, dummies and arrows and checks reach, targeting, death and
 * reuse from a pool. Place brings in a unit that is ready to fight, the brain picks targets and
 * changes state, and damage falls when an animation event or an arrow arrives. Pooled objects
 * return as the same instance, so several tests compare references and look for traces of an
 * earlier life. A long brawl at the end repeats this over thousands of lives.
 */
#include "battle/units/animation/AnimationEventsHandler.h"
#include "battle/units/animation/AnimatorHolder.h"
#include "battle/units/arrows/Arrow.h"
#include "battle/units/arrows/AutoArrow.h"
#include "battle/units/combat/MeleUnit.h"
#include "battle/units/combat/RangeUnit.h"
#include "battle/units/combat/SpawnedUnit.h"
#include "battle/units/movement/MoveBase.h"
#include "battle/units/vitals/Shield.h"
#include "data/pool/PrefabsManager.h"
#include "devtools/arena/ArenaTeam.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "support/ArenaTest.h"

namespace brimhold {
namespace {

using testing::IsEmpty;

class CombatTest : public ArenaTest {
protected:
    static Ref<Animator> AnimatorOf(Ref<Health> unit) { return unit->object->Get<AnimatorHolder>()->Animator(); }
    // Raises the event by hand instead of waiting for the clip to reach it. The handler is looked
    // up on every call, so the event follows the unit to a new model.
    static void Send(Ref<Health> unit, const std::string& event) {
        unit->object->Get<AnimatorHolder>()->AnimationEventHandler()->SendAnimationEvent(event);
    }
    // Takes the arrow from the pool, as its return there is what the tests watch. The position is
    // set before FlyToTarget, because the flight starts from where the arrow is.
    static Ref<AutoArrow> Shoot(Ref<Health> shooter, Ref<Health> target) {
        const auto kind = Templates::Named("Units/Parts/Arrow")->Get<PrefabComponent>();
        const auto arrow = PrefabsManager::Instantiate(kind)->object->Get<AutoArrow>();
        arrow->transform->SetPosition(shooter->transform->Position());
        arrow->FlyToTarget(target, {10}, {"Shot", shooter});
        return arrow;
    }
};

TEST_F(CombatTest, AMeleeUnitClosesInAndStrikesWithItsAnimation) {
    const auto unit = Place("MeleeAlly", {0, 0, 0});
    const auto target = Dummy(HealthType::Enemy, {3, 0, 3});
    Boost(unit, CharacteristicIds::Power, 0, 0.5f);
    ASSERT_TRUE(RunUntil([&] { return target->CurrentHealth() < 100; }));
    // A strike of 10 with 50% more power takes 15.
    EXPECT_EQ(target->CurrentHealth(), 85);
    EXPECT_FALSE(unit->move->IsMoveNow());
    // The target stands as far along x as along z, which is a yaw of 45 degrees.
    EXPECT_NEAR(unit->transform->Euler().y, 45, 5);
    EXPECT_EQ(unit->object->Get<NavAgent>()->avoidancePriority, 49);

    Boost(unit, CharacteristicIds::AttackSpeed, 1);
    RunFor(3.1f);
    // From 85 to 25 is 60, or four strikes of 15 in 3.1 seconds at the raised attack speed.
    EXPECT_EQ(target->CurrentHealth(), 25);

    ASSERT_TRUE(RunUntil([&] { return target->IsDeath(); }));
    EXPECT_EQ(Brain(unit)->CurrentUnitState(), BattleUnitState::Idle);
    EXPECT_FALSE(AnimatorOf(unit)->Bool("Attack"));
}

TEST_F(CombatTest, ReachDependsOnTheGapAndOnTheKindOfUnit) {
    const struct {
        // The usual reach ends between 1.9 and 2.1. A unit that only attacks while standing has a
        // shorter one, between 1.4 and 1.9.
        float distance;
        bool onlyStay, strikes;
    } cases[] = {{2.1f, false, false}, {1.9f, false, true}, {1.9f, true, false}, {1.4f, true, true}};
    for (const auto& c : cases) {
        Restart();
        const auto unit = Place("MeleeAlly", {}, fmt::format("MeleUnit: {{onlyStayAttack: {}}}", c.onlyStay));
        // Without this the unit would walk up to the target and every distance would end in a
        // strike.
        unit->move->SetEnabled(false);
        const auto target = Dummy(HealthType::Enemy, {0, 0, c.distance});
        RunFor(0.7f);
        Send(unit, "Hit");
        EXPECT_EQ(target->CurrentHealth() < 100, c.strikes) << c.distance << ' ' << c.onlyStay;
    }
}

TEST_F(CombatTest, AnActionAnimationSilencesTheAttackAndANewModelDoesNot) {
    const auto unit = Place("MeleeAlly", {}, "/Spare: {Animator: {rig: Humanoid}, AnimationEventsHandler: }");
    const auto target = Dummy(HealthType::Enemy, {0, 0, 1.2f});
    // Long enough for the unit to take up the attack, yet too short for a strike of its own: the
    // target is still at 100 below.
    RunFor(0.7f);
    Brain(unit)->OnStartActionAnimation();
    Send(unit, "Hit");
    EXPECT_EQ(target->CurrentHealth(), 100);
    Brain(unit)->OnStopActionAnimation();

    const auto spare = unit->transform->Find("Spare")->object;
    // The spare model brings its own event handler. The strike counts only if the unit has begun
    // to listen to that one.
    unit->object->Get<AnimatorHolder>()->UpdateAnimator(spare->Get<Animator>(), spare->Get<AnimationEventsHandler>());
    Send(unit, "Hit");
    EXPECT_EQ(target->CurrentHealth(), 90);
}

TEST_F(CombatTest, AnIdleUnitTurnsOnWhoeverHurtsItFromAfar) {
    const auto unit = Place("MeleeAlly", {});
    const auto sniper = Dummy(HealthType::Enemy, {0, 0, 25});
    // A positive amount is healing, and healing from an enemy must not make it a target.
    unit->ChangeHealth(5, sniper->object);
    RunFor(0.6f);
    EXPECT_FALSE(Brain(unit)->CurrentTargetHealth);

    unit->ChangeHealth(-5, sniper->object);
    RunFor(0.6f);
    EXPECT_EQ(Brain(unit)->CurrentTargetHealth, sniper);
    // The sniper stays 25 away and the unit does not pursue it forever: it is idle again about
    // four seconds after the wound.
    RunFor(3.5f);
    EXPECT_EQ(Brain(unit)->CurrentUnitState(), BattleUnitState::Idle);
}

TEST_F(CombatTest, AnArcherStopsAtItsRangeAndFollowsATargetALittleBeyondIt) {
    const auto unit = Place("RangedAlly", {});
    const auto archer = unit->object->Get<RangeUnit>();
    const auto target = Dummy(HealthType::Enemy, {0, 0, 7.4f});
    ASSERT_TRUE(RunUntil([&] { return target->CurrentHealth() == 90; }));
    const float z = unit->transform->Position().z;
    // Starting 7.4 away and stopping near z 1.4 leaves a distance of about 6, the archer's range.
    EXPECT_NEAR(z, 1.4f, 0.25f);

    // An archer that is already shooting tolerates more than its range: 7.4 keeps it in place, and
    // 7.6 makes it follow. The margin prevents a switch of state at each small step of the target.
    target->transform->SetPosition({0, 0, z + 7.4f});
    Step(2);
    EXPECT_EQ(archer->CurrentState(), RangeUnit::RangeUnitState::Attack);
    target->transform->SetPosition({0, 0, z + 7.6f});
    Step(2);
    EXPECT_EQ(archer->CurrentState(), RangeUnit::RangeUnitState::Chase);
}

TEST_F(CombatTest, AFixedShooterStartedByItsSceneTurnsButKeepsItsHitColliderStill) {
    // With SpawnedUnit removed, the start event is what puts the unit into its Idle state. It has
    // no means to move either, so a target at 7 is left alone and one at 5 is shot.
    const auto keeper = Place("RangedAlly", {}, R"(
SpawnedUnit: remove
NavMeshMove: remove
NavAgent: remove
StartEvent: {onStart: {call: BattleUnitBase.SetState, with: Idle}}
/Hit: {IgnoreRotate: })");
    const auto target = Dummy(HealthType::Enemy, {7, 0, 0});
    RunFor(2);
    EXPECT_EQ(target->CurrentHealth(), 100);

    target->transform->SetPosition({5, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return target->CurrentHealth() < 100; }));
    EXPECT_NEAR(keeper->transform->Euler().y, 90, 1);
    // The body has turned to yaw 90, while the child with IgnoreRotate still faces along +z.
    EXPECT_NEAR(keeper->transform->Find("Hit")->Forward().z, 1, 0.001f);
}

TEST_F(CombatTest, AnArrowArcsAfterItsTargetAndReturnsToThePool) {
    const auto target = Dummy(HealthType::Enemy, {0, 0, 10});
    const auto arrow = Shoot(Dummy(HealthType::Ally, {}), target);
    RunFor(0.25f);
    // At a quarter of a second the arrow is 0.8 above the height of 0.5, the top of its arc.
    EXPECT_NEAR(arrow->transform->Position().y, 0.5f + 0.8f, 0.01f);
    // The target is moved in mid-flight to twice the distance. The hit still falls by 0.53
    // seconds, so the flight follows the target and is not prolonged by its move.
    target->transform->SetPosition({5, 0, 20});
    RunFor(0.28f);
    EXPECT_EQ(target->CurrentHealth(), 90);
    // The arrow stays in sight for a while after the hit and is back in the pool about a second
    // later.
    EXPECT_FALSE(IsParked(arrow));
    RunFor(1.05f);
    EXPECT_TRUE(IsParked(arrow));
}

TEST_F(CombatTest, AnArrowVanishesWhenItLosesItsShooterOrTarget) {
    using Mishap = void (*)(Ref<Health> shooter, Ref<Health> target);
    // Lambdas without captures turn into plain function pointers, so each kind of loss fits in one
    // table.
    const Mishap mishaps[] = {
        [](Ref<Health> shooter, Ref<Health>) { shooter->Death(); },
        [](Ref<Health>, Ref<Health> target) { target->TechnicDeath(); },
        [](Ref<Health>, Ref<Health> target) { target->SetDeathState(true); },
        [](Ref<Health>, Ref<Health> target) { Destroy(target->object); },
    };
    for (const Mishap mishap : mishaps) {
        const auto shooter = Dummy(HealthType::Ally, {});
        const auto target = Dummy(HealthType::Enemy, {0, 0, 10});
        const auto arrow = Shoot(shooter, target);
        // Five frames bring the arrow into the air but not to the target, so the loss happens in
        // mid-flight.
        Step(5);
        mishap(shooter, target);
        Step(2);
        EXPECT_TRUE(IsParked(arrow));
    }

    const auto corpse = Dummy(HealthType::Enemy, {0, 0, 10});
    corpse->Death();
    // With a target that is already dead the arrow is parked within the call itself, before a
    // frame has passed.
    EXPECT_TRUE(IsParked(Shoot(Dummy(HealthType::Ally, {}), corpse)));
}

TEST_F(CombatTest, ALobbedArrowHitsOnlyATargetThatStays) {
    for (const bool dodges : {false, true}) {
        const auto target = Dummy(HealthType::Enemy, {0, 0, 6});
        // Built on the spot and not pooled, so at its end it is destroyed: the reference is empty
        // whether it hit or not.
        const auto arrow = Spawn("{RigidBody: , CustomGravity: , Arrow: {rb: ., view: View}, /View: }")->Get<Arrow>();
        arrow->transform->SetPosition({0, 1, 0});
        arrow->FlyToTarget(target, 10, {});
        // The sidestep comes after the launch, when the path is already set, so the arrow lands at
        // the old place.
        if (dodges) target->transform->SetPosition({5, 0, 6});
        RunFor(2.2f);
        EXPECT_EQ(target->CurrentHealth(), dodges ? 100 : 90);
        EXPECT_FALSE(arrow);
    }
}

TEST_F(CombatTest, AUnitIsDormantUntilActivatedAndStaysAfterATechnicalDeath) {
    // Instantiate alone does not activate a unit. Until then its health cannot be changed, which
    // the empty HealthChange shows, and the ally placed next finds no target in it.
    const auto dormant = PrefabsManager::Instantiate(Kind("MeleeEnemy"))->object->Get<Health>();
    EXPECT_EQ(dormant->ChangeHealth(-10), HealthChange{});
    const auto unit = Place("MeleeAlly", {0, 0, 2});
    RunFor(1);
    EXPECT_EQ(Brain(unit)->CurrentUnitState(), BattleUnitState::Idle);

    unit->TechnicDeath();
    RunFor(2);
    // After an ordinary death the body goes back to the pool in about a second; here it is still
    // in the scene after two.
    EXPECT_FALSE(IsParked(unit));
    EXPECT_EQ(Brain(unit)->CurrentUnitState(), BattleUnitState::None);
}

TEST_F(CombatTest, AUnitParkedAliveLeavesItsFight) {
    const auto ally = Place("MeleeAlly", {0, 0, 0});
    const auto enemy = Place("MeleeEnemy", {0, 0, 3});
    ASSERT_TRUE(RunUntil([&] { return Brain(ally)->CurrentTargetHealth && Brain(enemy)->CurrentTargetHealth; }));
    PrefabsManager::Destroy(enemy->object);
    // Checked without running a frame: the ally must let go of its target while the enemy is being
    // parked, not at its next search.
    EXPECT_EQ(Brain(ally)->CurrentUnitState(), BattleUnitState::Idle);

    // The pool hands back the same object. A leftover reference would thus point to a living enemy
    // again and hide the mistake.
    ASSERT_EQ(Place("MeleeEnemy", {0, 0, 4}), enemy);
    EXPECT_FALSE(Brain(enemy)->CurrentTargetHealth);
    RunFor(1);
    EXPECT_EQ(Brain(ally)->CurrentTargetHealth, enemy);
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(CombatTest, AReusedUnitKeepsNothingOfItsLastLife) {
    // The first life leaves as much as it can behind: a wound, a push, a shield and the state and
    // look of a death.
    const auto unit = Place(Kind("MeleeEnemy"), {0, 0, 5}, 3);
    const auto killer = Dummy(HealthType::Ally, {0, 0, 4});
    RunFor(1);
    unit->ChangeHealth(-10, killer->object);
    unit->shield->AddShield("Endless", 50);
    unit->Death();
    RunFor(0.9f);
    EXPECT_EQ(AnimatorOf(unit)->State(), "Death");
    // The body has been pushed from z 5 away from its killer, who stands at z 4.
    EXPECT_GT(unit->transform->Position().z, 7.5f);
    RunFor(0.2f);
    ASSERT_TRUE(IsParked(unit));

    // Far from the killer, who is still there, so the unit finds no fight and can be expected to
    // rest in Idle.
    ASSERT_EQ(Place("MeleeEnemy", {2, 0, 20}), unit);
    RunFor(3);
    const auto model = unit->object->GetInChildren<ModelRenderer>();
    EXPECT_EQ(unit->CurrentHealth(), 100);
    EXPECT_EQ(unit->shield->CurrentShieldCapacity(), 0);
    // A push left over from the last life would have moved it from its new place within these
    // three seconds.
    EXPECT_LT(Distance(unit->transform->Position(), {2, 0, 20}), 0.1f);
    ASSERT_TRUE(model && model->IsLive());
    EXPECT_EQ(model->material, Material{});
    EXPECT_EQ(AnimatorOf(unit)->State(), "Idle");
    EXPECT_EQ(AnimatorOf(unit)->Float("MoveSpeed"), 2);
}

class LongBrawl : public CombatTest {
protected:
    static void ExpectSound(const SpawnedUnit& unit) {
        // The dead are excluded, as they may lie without a target and in the Death state.
        if (unit.health->IsDeath()) return;
        const Ref<Health> target = unit.unitBase->CurrentTargetHealth;
        // Having a target and being in battle must go together; either one without the other
        // fails. The target also has to be alive and on the other side.
        ASSERT_EQ(bool(target), BattleUnitBase::IsInBattle(unit.object));
        ASSERT_TRUE(!target || (!target->IsDeath() && target->HealthType != unit.health->HealthType));
        ASSERT_NEAR(unit.transform->Position().y, 0, 0.1f);
        ASSERT_TRUE(AnimatorOf(unit.health)->IsLive());
        ASSERT_NE(AnimatorOf(unit.health)->State(), "Death");
    }
};

TEST_F(LongBrawl, ThousandsOfLivesPassThroughASmallPoolUnspoilt) {
    AddShippedEntities("Summon/Arena");
    Scenes::LoadNow("Arena");
    const auto teams = Scenes::FindAll<ArenaTeam>();
    for (const auto& team : teams) {
        team->size = 30;
        team->interval = 0.05f;
    }

    // Counts lives begun by both teams and not time, so a brawl that stops would loop forever
    // without the limit below.
    while (teams[0]->LivesBegun() + teams[1]->LivesBegun() < 4000) {
        ASSERT_LT(Time::Now(), 3600) << "the brawl has stalled";
        Step(10, 0.03f);
        // An ASSERT leaves only the function it stands in. The wrapper passes the failure on and
        // ends the test here, rather than repeating it for each unit.
        for (const auto& unit : Scenes::FindAll<SpawnedUnit>()) ASSERT_NO_FATAL_FAILURE(ExpectSound(*unit));
    }
    EXPECT_THAT(errors, IsEmpty());
    // Parked objects are counted too. Fewer than 200 for 4000 lives means that they are reused and
    // not created anew.
    EXPECT_LT(Scenes::FindAll<PrefabComponent>(Include::Inactive).size(), 200u);
}

}  // namespace
}  // namespace brimhold
