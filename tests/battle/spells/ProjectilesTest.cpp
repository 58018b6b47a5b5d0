/*
 * Fires projectile spells at placed units and checks who is hit, how hard, and when the flight
 * ends. A test builds a spell from YAML fields, casts it and lets the game run until no carrier is
 * left, then compares health with hand-worked numbers. Units start at 100 and a full hit takes 10,
 * so the remaining health tells how many hits landed. Later casts in a test build on the health
 * and walls left by the earlier ones.
 */
#include "battle/spells/projectiles/Projectile.h"
#include "battle/spells/projectiles/ProjectileZone.h"
#include "core/LevelUnload.h"
#include "support/SpellTest.h"

namespace brimhold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class ProjectilesTest : public SpellTest {
protected:
    // The fields must not end in a comma or bring their own SpellViewData, as both are added here.
    // The speed of 10 units a second is what the flight times in the tests are worked out from.
    int Shot(const std::string& fields) {
        return Spell(fields + ", " + Hurts10 +
                     ", SpellViewData: {ProjectileSpeed: 10, SpellEffect: '@Glow', HitEffect: '@Spark'}");
    }
    /// Runs until all is over, and expects no view to stay behind.
    void Settle() {
        EXPECT_TRUE(RunUntil([] { return CarrierCount() == 0; }));
        // Only the flying view must be gone by now. The hit effect Spark outlasts the carrier for
        // a short while, so tests that care about it check it themselves.
        EXPECT_THAT(Views("Glow"), IsEmpty());
        EXPECT_THAT(errors, IsEmpty());
    }
    // The box is centred on z and 0.2 thick, so a shot from the origin meets its face 0.1 before
    // z. It covers x from -4.5 to 4.5 and heights from -1 to 3.
    void BuildWall(float z) {
        Spawn(fmt::format("layer: Obstacle\nposition: [0, 1, {}]\nBoxCollider: {{size: [9, 4, 0.2]}}", z));
    }
};

// The target steps aside after each cast, so a hit proves that the shot follows it. The enemy in
// between keeps its 100, even with a PierceCount of 5.
TEST_F(ProjectilesTest, AHomingShotPassesOthersAndFollowsItsTarget) {
    const int shots[] = {
        Shot("AttackType: Single, AutoTarget: true, PierceCount: 5"),
        Shot("AttackType: Single, AutoTarget: true, ProjectileRotationSpeed: 12, ProjectileStartRandomRotation: true")};
    const Ref<Health> caster = Ally(0, 0), between = Enemy(0, 2), target = Enemy(0, 8);
    for (const int shot : shots) {
        Cast(caster, shot, target);
        target->transform->Translate({3, 0, 0});
        Settle();
    }
    EXPECT_THAT(HealthOf({between, target}), ElementsAre(100, 80));
    // The second flight covers about 10 units and takes about a second, so the first shot's spark
    // has gone by then and one remains.
    EXPECT_THAT(Views("Spark"), SizeIs(1));
    RunFor(0.6f);
    EXPECT_THAT(Views("Spark"), IsEmpty());
}

// A PierceCount of 3 means three hits in all: the enemies at 2, 4 and 5 are hit and the one at 6
// is spared. The ally at 3 is passed without using up a hit.
TEST_F(ProjectilesTest, AStraightShotPiercesAsManyOfItsTargetsSideAsItMay) {
    const int pierce = Shot("AttackType: Single, PierceCount: 3");
    const Ref<Health> caster = Ally(0, 0);
    const std::vector row{Enemy(0, 2), Ally(0, 3), Enemy(0, 4), Enemy(0, 5), Enemy(0, 6)};
    Cast(caster, pierce);
    Settle();
    EXPECT_THAT(HealthOf(row), ElementsAre(90, 100, 90, 90, 100));
}

TEST_F(ProjectilesTest, ASpentShotHitsNobodyElseInTheSameStep) {
    const int wide = Shot("AttackType: Single, AdditionalProjectileSizeMultiplier: 3");
    const Ref<Health> caster = Ally(0, 0), left = Enemy(-1, 4), right = Enemy(1, 4);
    Cast(caster, wide, Enemy(0, 12));
    Settle();
    // Both stand equally far from the path and are touched together. Which one takes the hit is
    // left open, so the sum is checked: 200 - 10 = 190.
    EXPECT_EQ(left->CurrentHealth() + right->CurrentHealth(), 190);
}

TEST_F(ProjectilesTest, AShotEndsWithItsTargetItsLifetimeAWallOrTheScreen) {
    const int homing = Shot("AttackType: Single, AutoTarget: true");
    const int brief = Shot("AttackType: Single, ProjectileLifeTime: 0.3");
    const int straight = Shot("AttackType: Single");
    const Ref<Health> caster = Ally(0, 0), doomed = Enemy(3, 8), far = Enemy(0, 28);
    Spawn("position: [0, 20, 0]\nrotation: [90, 0, 0]\nCamera:");

    Cast(caster, homing, doomed);
    doomed->Death();
    // No step runs between the death and this count, so the shot has to end within the death
    // itself.
    EXPECT_EQ(CarrierCount(), 0);

    const auto secondsOf = [&](int spell) {
        const double start = Time::Now();
        Cast(caster, spell, far);
        Settle();
        return Time::Now() - start;
    };
    EXPECT_NEAR(secondsOf(brief), 0.3, 0.05);
    // Two seconds at speed 10 is about 20 units, so the shot leaves the screen before it reaches
    // the enemy at 28.
    EXPECT_NEAR(secondsOf(straight), 2, 0.05);
    BuildWall(5);
    // The wall's face is at 4.9, and the shot's own size makes it touch a little earlier, hence
    // about 0.45 seconds.
    EXPECT_NEAR(secondsOf(straight), 0.45, 0.08);
    EXPECT_THAT(Views("Spark"), SizeIs(1));
    EXPECT_EQ(far->CurrentHealth(), 100);
}

// Shots leave in the order middle, then one to each side, 10 degrees further out each time. The
// enemy is so close that all five hit it, 100 - 50 = 50. With OneHitPerTarget the volley counts
// once, 50 - 10 = 40.
TEST_F(ProjectilesTest, AFanSpreadsToBothSidesAndMayShareItsVictims) {
    const int fan = Shot("AttackType: MultiTarget, TargetsCount: 5, Angle: 10");
    const int sharing = Shot("AttackType: MultiTarget, TargetsCount: 5, Angle: 10, OneHitPerTarget: true");
    const Ref<Health> caster = Ally(0, 0), close = Enemy(0, 1.5f);
    Cast(caster, fan);
    std::vector<int> yaws;
    for (const auto& each : Scenes::FindAll<Projectile>())
        yaws.push_back(RoundToInt(YawOf(each->transform->Forward()) / 10));
    EXPECT_THAT(yaws, ElementsAre(0, -1, 1, -2, 2));
    Settle();
    EXPECT_EQ(close->CurrentHealth(), 50);

    Cast(caster, sharing);
    Settle();
    EXPECT_EQ(close->CurrentHealth(), 40);
}

// Without a target, the nearest enemy takes 10 and the one 4 units from the caster takes half, 5.
// The one at 5 units is outside SecondRadius, which is measured from the caster. With a main
// target given, only that enemy is hit, so the last one loses 10 and the others nothing more.
TEST_F(ProjectilesTest, AHomingVolleyServesTheNearestAndTakesAMainTargetAsAListOfOne) {
    const int volley = Shot(
        "AttackType: MultiTarget, AutoTarget: true, TargetsCount: 3, SecondRadius: 4.5, RadiusToTarget: 9, "
        "AdditionalTargetsEffectPower: 0.5");
    const Ref<Health> caster = Ally(0, 0);
    const std::vector enemies{Enemy(0, 3), Enemy(4, 0), Enemy(-5, 0), Enemy(0, 6)};
    Cast(caster, volley);
    Cast(caster, volley, enemies[3]);
    Settle();
    EXPECT_THAT(HealthOf(enemies), ElementsAre(90, 95, 100, 90));
}

TEST_F(ProjectilesTest, AChainHopsToTheNearestUnhitAndDoesNotCountALostHop) {
    const int chain = Shot(
        "AttackType: Bounce, AutoTarget: true, TargetsCount: 3, SecondRadius: 4, AdditionalTargetsEffectPower: 0.5");
    const Ref<Health> caster = Ally(0, 0);
    const std::vector enemies{Enemy(0, 3), Enemy(0, 5), Enemy(2, 6), Enemy(2, 8), Enemy(2, 10)};
    Cast(caster, chain);
    Settle();
    // The first hit takes 10 and each hop 5. From the second enemy the first is nearer than the
    // third, 2 against about 2.2 units, but it has been hit already. Three targets use up the
    // count.
    EXPECT_THAT(HealthOf(enemies), ElementsAre(90, 95, 95, 100, 100));

    Cast(caster, chain);
    RunUntil([&] { return enemies[0]->CurrentHealth() < 90; });
    // The hop is 2 units long, so after 0.1 seconds the shot is about halfway when its target
    // goes. It turns to the third and fourth enemies, which makes three hits without the lost one.
    RunFor(0.1f);
    enemies[1]->TechnicDeath();
    Settle();
    EXPECT_THAT(HealthOf(enemies), ElementsAre(80, 95, 90, 95, 100));

    // The wall stands between the first enemy and the rest, so the chain ends after one hit.
    BuildWall(4.5f);
    Cast(caster, chain);
    Settle();
    EXPECT_THAT(HealthOf(enemies), ElementsAre(70, 95, 90, 95, 100));
}

TEST_F(ProjectilesTest, AThrowArcsOntoItsZoneAndOntoNoLaterUseOfIt) {
    const int bomb = Shot("AttackType: Zone, SpellZoneData: {RadiusOrRange: 1, ActivationType: Throw}");
    const int timed = Shot("AttackType: Zone, SpellZoneData: {RadiusOrRange: 1, ActivationDelay: 2}");
    const Ref<Health> thrower = Ally(0, 0), other = Ally(3, 0), target = Enemy(0, 20);
    Cast(thrower, bomb, target);
    RunFor(0.5f);
    EXPECT_GT(Scenes::Find<ProjectileZone>()->transform->Position().y, 4);
    EXPECT_EQ(target->CurrentHealth(), 100);
    RunFor(0.55f);
    EXPECT_EQ(target->CurrentHealth(), 90);

    // The dead thrower's bomb must not land. The timed zone is due after 2 seconds, so at 2.1
    // exactly one more hit has counted. A landing carried over to it would restart its countdown,
    // and the target would still have 90.
    Cast(thrower, bomb, target);
    thrower->Death();
    Cast(other, timed, target);
    RunFor(2.1f);
    EXPECT_EQ(target->CurrentHealth(), 80) << "a landing would have started the countdown over";
    Settle();
}

TEST_F(ProjectilesTest, NothingOfAFlightCutShortByTheUnloadReachesItsNextUse) {
    const int spells[] = {Shot("AttackType: Single, AutoTarget: true"),
                          Shot("AttackType: Bounce, AutoTarget: true, TargetsCount: 1"),
                          Shot("AttackType: Zone, SpellZoneData: {RadiusOrRange: 1, ActivationType: Throw}"),
                          Shot("AttackType: Zone, SpellZoneData: {RadiusOrRange: 1, ActivationDelay: 0.5}")};
    const Ref<Health> oldCaster = Ally(-4, 0), oldTarget = Enemy(-4, 9), caster = Ally(4, 0), target = Enemy(4, 9);
    for (const int spell : spells) Cast(oldCaster, spell, oldTarget);
    RunFor(0.2f);
    LevelUnload::OnBeforeUnloadScene.Raise();
    EXPECT_EQ(CarrierCount(), 0);

    // The same spells are cast again by another pair, then the old pair dies, which would end
    // these flights if they still listened to it. A delay that kept the 0.2 seconds already run
    // would go off after 0.3, before the check at 0.4. In the end four hits leave 60.
    for (const int spell : spells) Cast(caster, spell, target);
    oldTarget->TechnicDeath();
    oldCaster->TechnicDeath();
    RunFor(0.4f);
    EXPECT_EQ(target->CurrentHealth(), 100);
    Settle();
    EXPECT_THAT(HealthOf({oldTarget, target}), ElementsAre(100, 60));
}

TEST_F(ProjectilesTest, AShotThatMovesBeforeItsFirstFixedStepPassesNobody) {
    // Shot fixes the speed at 10, so this spell is built by hand. At 240 the shot covers the 2
    // units to the nearer enemy in 1/120 of a second. All six shots must still stop there: 100 -
    // 60 = 40.
    const int fast = Spell(fmt::format("AttackType: Single, {}, SpellViewData: {{ProjectileSpeed: 240}}", Hurts10));
    const Ref<Health> caster = Ally(0, 0), nearer = Enemy(0, 2), farther = Enemy(0, 8);
    // Some of these frames are too short to hold a fixed step.
    for (int shot = 0; shot < 6; ++shot) {
        Cast(caster, fast, farther);
        Step(7);
    }
    EXPECT_THAT(HealthOf({nearer, farther}), ElementsAre(40, 100));
}

}  // namespace
}  // namespace brimhold
