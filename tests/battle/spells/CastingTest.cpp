/*
 * Tests a cast from its first checks to its end. Cast() refuses a spell or starts it; an animated
 * cast then reports its start, releases the spell at a moment set by its animation and reports its
 * end. Cooldown and mana are charged on release, so an interrupted cast costs nothing. Projectiles
 * and zones carry the hit to the target, and the tests count those carriers to see that none is
 * left over or taken from another cast.
 */
#include "battle/spells/zones/SpellZone.h"
#include "battle/units/vitals/Mana.h"
#include "core/ApplicationLoader.h"
#include "data/pool/PrefabsManager.h"
#include "engine/navigation/NavAgent.h"
#include "support/SpellTest.h"

namespace brimhold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

class CastingTest : public SpellTest {
protected:
    // The text in more lands behind the closing brace of SpellViewData, so it has to start with a
    // comma.
    int Bolt(const std::string& animation = "''", const std::string& more = "") {
        return Spell(fmt::format(
            "AttackType: Single, AutoTarget: true, {}, SpellViewData: {{ProjectileSpeed: 20, AnimationName: {}}}{}",
            Hurts10, animation, more));
    }
    // The animation text is pasted inside SpellViewData, so it may bring further fields, as
    // "JumpAction, AnimationSpeedUpPercent: 1" does. An empty zone leaves a trailing comma, which
    // YAML allows in a flow mapping.
    int Blast(const std::string& animation, const std::string& zone = "", const std::string& more = "") {
        return Spell(fmt::format(
            "AttackType: Zone, {}, SpellZoneData: {{RadiusOrRange: 1, {}}}, SpellViewData: {{AnimationName: {}}}{}",
            Hurts10, zone, animation, more));
    }

    /// Notes the caster's events in `events`.
    Ref<Health> Watched(Ref<Health> unit) {
        unit->spellCaster->OnStartAnimation.Add([this] { events += "start "; });
        unit->spellCaster->OnCastSpell.Add([this] { events += "cast "; });
        unit->spellCaster->OnEndAnimation.Add([this] { events += "end"; });
        return unit;
    }
    bool RunToEndOfCast(Ref<Health> unit) {
        return RunUntil([&] { return !unit->spellCaster->CurrentSpellCast(); });
    }
    bool RunUntilZone() {
        return RunUntil([] { return static_cast<bool>(Scenes::Find<SpellZone>()); });
    }

    std::string events;
};

TEST_F(CastingTest, ACastNeedsATargetInRangeManaAndNoCooldownAndOnlyThenCostsAnything) {
    // The cost of 20.7 is charged as 20, so two casts take 50 mana down to 10 and a third is
    // refused. The cooldown speed bonus of 100 halves the 2 seconds to 1, which is why 1.1 seconds
    // are enough between casts.
    const int bolt = Bolt("''", ", Cooldown: 2, ManaCostUse: 20.7, RadiusToTarget: 6, MinRadiusToTarget: 2");
    const Ref<Health> mage = Mage(0, 0), tooNear = Enemy(0, 1.5f), tooFar = Enemy(0, 8);
    const Ref<Mana> mana = mage->object->Get<Mana>();
    Boost(mage, CharacteristicIds::CooldownSpeed, 100);
    EXPECT_FALSE(Cast(mage, bolt));
    EXPECT_EQ(mana->CurrentMana(), 50);

    const Ref<Health> inRange = Enemy(4, 0);
    EXPECT_TRUE(Cast(mage, bolt));
    EXPECT_EQ(mage->spellCaster->GetLeftCoolDownTime(bolt), 1);
    EXPECT_FALSE(Cast(mage, bolt));
    RunFor(1.1f);
    EXPECT_TRUE(Cast(mage, bolt));
    RunFor(1.1f);
    EXPECT_EQ(mana->CurrentMana(), 10);
    EXPECT_FALSE(Cast(mage, bolt));
    EXPECT_THAT(HealthOf({tooNear, inRange, tooFar}), ElementsAre(100, 80, 100));

    // A cast that ignores cooldown and mana must not charge them either. The health was compared
    // before this line, so this bolt does not count there.
    EXPECT_TRUE(mage->spellCaster->CastSpell(bolt, SourceOf(mage), {}, {.ignoreCooldown = true, .ignoreMana = true}));
    EXPECT_EQ(mana->CurrentMana(), 10);
    EXPECT_EQ(mage->spellCaster->GetLeftCoolDownTime(bolt), 0);
}

TEST_F(CastingTest, SpellsThatNothingCanDeliverAreLoggedAndRefused) {
    // The caster is given a target in each case, so the refusal comes from the spell: an undefined
    // id, a splash, or a zone activation that needs a motion these spells lack.
    const int broken[] = {4242, Spell(fmt::format("AttackType: Splash, {}", Hurts10)),
                          Spell(fmt::format("AttackType: TargetSplash, {}", Hurts10)),
                          Blast("''", "ActivationType: Throw"), Blast("''", "ActivationType: ActionLogic")};
    const Ref<Health> caster = Ally(0, 0), enemy = Enemy(0, 3);
    for (const int spell : broken) {
        errors.clear();
        EXPECT_FALSE(Cast(caster, spell, enemy)) << spell;
        EXPECT_THAT(errors, SizeIs(1)) << spell;
    }
    EXPECT_EQ(CarrierCount(), 0);
}

TEST_F(CastingTest, CooldownsWithASaveKeySurviveARestart) {
    const int spell = Spell("Cooldown: 5");
    // The save key ties the two casters together: the second is a new object and finds the
    // remaining 5 - 2 = 3 seconds under the same key.
    const std::string yaml = "/Caster: {SpellCaster: {saveKey: Hero}}";
    Cast(Dummy(HealthType::Ally, {}, yaml), spell);
    RunFor(2);
    ApplicationLoader::CallSaveEvent();
    Restart();
    EXPECT_NEAR(Dummy(HealthType::Ally, {}, yaml)->spellCaster->GetLeftCoolDownTime(spell), 3, 0.05f);
}

TEST_F(CastingTest, AnAnimatedCastTurnsToItsTargetAndReleasesOnTheClipsHit) {
    const int bolt = Bolt("SkillCast");
    const Ref<Health> caster = Watched(Ally(0, 0)), enemy = Enemy(4, 0);
    ASSERT_TRUE(Cast(caster, bolt));
    EXPECT_FALSE(Cast(caster, bolt));
    RunFor(0.25f);
    EXPECT_EQ(events, "start ");

    ASSERT_TRUE(RunToEndOfCast(caster));
    EXPECT_EQ(events, "start cast end");
    EXPECT_EQ(enemy->CurrentHealth(), 90);
    // The caster starts out facing along z, and the enemy stands along x, a quarter turn away.
    EXPECT_NEAR(caster->transform->Euler().y, 90, 1);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(CastingTest, OnlyACastAtAListOfTargetsShowsItsDirectedView) {
    const int bolt =
        Spell(fmt::format("AttackType: Single, AutoTarget: true, {}, SpellViewData: {{ProjectileSpeed: 20, "
                          "DirectedProjectile: '@Spark'}}",
                          Hurts10));
    const Ref<Health> caster = Ally(0, 0), enemy = Enemy(4, 0);
    // A target passed in becomes the main target. Without one, AutoTarget fills a list, and that
    // is what brings up the directed view. Both bolts hit, hence the 80 at the end.
    ASSERT_TRUE(Cast(caster, bolt, enemy));
    EXPECT_THAT(Views("Spark"), IsEmpty()) << "a main target is no list";

    ASSERT_TRUE(Cast(caster, bolt));
    ASSERT_THAT(Views("Spark"), SizeIs(1));
    EXPECT_LT(AngleBetween(Views("Spark")[0]->Forward(), Normalized(Vec3{4, 0.5f, 0} - Views("Spark")[0]->Position())),
              0.01f);
    RunFor(0.5f);
    EXPECT_EQ(enemy->CurrentHealth(), 80);
}

TEST_F(CastingTest, AnInterruptedCastTakesBackItsZoneAndCostsNothing) {
    const int blast = Blast("SkillCast", "", ", Cooldown: 9");
    // Each interruption comes after the zone has appeared but before the release, so "cast" must
    // be missing from the events, the zone must go and the 9 second cooldown must not start.
    const std::function<void(Ref<Health>, Ref<Health>)> interruptions[] = {
        [](auto caster, auto) { caster->Death(); },
        [](auto caster, auto) { caster->spellCaster->StopCasting(); },
        [](auto, auto target) { target->Death(); },
        [](auto caster, auto) { PrefabsManager::Destroy(caster->object); },
    };
    for (const auto& interrupt : interruptions) {
        events.clear();
        const Ref<Health> caster = Watched(Ally(0, 0)), target = Enemy(0, 4);
        ASSERT_TRUE(Cast(caster, blast, target) && RunUntilZone());
        interrupt(caster, target);
        RunFor(2);
        EXPECT_EQ(events, "start end");
        EXPECT_EQ(CarrierCount(), 0);
        EXPECT_EQ(caster->spellCaster->GetLeftCoolDownTime(blast), 0);
    }
}

TEST_F(CastingTest, ALeapWhoseTargetDiesBeforeItStartsIsCalledOff) {
    const int leap = Blast("JumpAction");
    // Both units stand away from the origin, so a leap towards a zero position would show in z as
    // well as one towards the dead target.
    const Ref<Health> caster = Watched(Ally(3, 10)), target = Enemy(3, 14);
    ASSERT_TRUE(Cast(caster, leap));
    target->Death();
    RunFor(0.3f);
    EXPECT_EQ(events, "start end");
    EXPECT_EQ(CarrierCount(), 0);
    EXPECT_NEAR(caster->transform->Position().z, 10, 0.01f);
}

TEST_F(CastingTest, AKillThatEndsTheCastLeavesItsLastingZoneAtWork) {
    const int field = Blast("SkillCast", "", ", Duration: 5, EffectPeriod: 1");
    const Ref<Health> caster = Ally(0, 0), weak = Enemy(0, 4), other = Enemy(1, 4);
    weak->ChangeHealth(-95);
    // The first hit kills the weak unit, which has 5 health left, and so stops the cast from
    // within its own release. The released zone must carry on: the other unit loses 10 at once and
    // 10 a second later.
    weak->OnDeath.Add([&] { caster->spellCaster->StopCasting(); });
    ASSERT_TRUE(Cast(caster, field, weak) && RunToEndOfCast(caster));
    RunFor(1.2f);
    EXPECT_EQ(other->CurrentHealth(), 80);
}

TEST_F(CastingTest, ALeapLandsOnItsZoneAndSetsItOff) {
    const int leap = Blast("JumpAction, AnimationSpeedUpPercent: 1");
    const Ref<Health> caster = Ally(0, 0), target = Enemy(0, 5);
    ASSERT_TRUE(Cast(caster, leap) && RunUntilZone());
    // The flight is checked halfway, 2.5 of 5 units along and 1 above the ground. The hit belongs
    // to the landing, so the target is still unhurt here and struck 0.15 seconds later.
    RunFor(0.125f);
    EXPECT_NEAR(Distance(caster->transform->Position(), {0, 1, 2.5f}), 0, 0.3f);
    EXPECT_EQ(target->CurrentHealth(), 100);
    RunFor(0.15f);
    EXPECT_EQ(target->CurrentHealth(), 90);

    ASSERT_TRUE(RunToEndOfCast(caster));
    EXPECT_NEAR(caster->transform->Position().z, 5, 1);
    EXPECT_TRUE(caster->object->Get<NavAgent>()->IsEnabled());
}

TEST_F(CastingTest, ACastThatOutlastsItsLimitIsEndedUnreleased) {
    // The negative speed-up stretches the animation until the time limit ends the cast first. That
    // logs the spell and still raises the end event, so listeners are not left waiting.
    const int crawl = Blast("JumpAction, AnimationSpeedUpPercent: -0.6");
    const Ref<Health> caster = Watched(Ally(0, 0)), target = Enemy(0, 5);
    ASSERT_TRUE(Cast(caster, crawl));
    RunFor(8);
    EXPECT_EQ(events, "start end");
    EXPECT_EQ(target->CurrentHealth(), 100);
    EXPECT_THAT(errors, ElementsAre(StartsWith(fmt::format("Something wrong:{{\"SpellId\":{}", crawl))));
}

TEST_F(CastingTest, ADashHitsAllInItsWayOnceAndEndsBehindItsTarget) {
    // The zone travels with the caster and pulses every 0.1 seconds, yet OneHitPerTarget holds
    // each victim to a single 10. The unit 0.9 beside the path is within the radius of 1. The dash
    // ends at z = 7, two units past the target.
    const int dash =
        Blast("JumpTroughTargetAction",
              "ZonePosition: CasterPosition, ParentToCaster: true, ActivationType: ActionLogic, OneHitPerTarget: true",
              ", Duration: 1, EffectPeriod: 0.1");
    const Ref<Health> caster = Watched(Ally(0, 0)), between = Enemy(0.9f, 2.5f), target = Enemy(0, 5),
                      aside = Enemy(3, 3);
    ASSERT_TRUE(Cast(caster, dash, target) && RunToEndOfCast(caster));
    EXPECT_EQ(events, "start cast end");
    EXPECT_THAT(HealthOf({between, target, aside}), ElementsAre(90, 90, 100));
    EXPECT_NEAR(Distance(caster->transform->Position(), {0, 0, 7}), 0, 0.3f);
}

TEST_F(CastingTest, ACastNeverTouchesALaterUseOfItsZone) {
    const int dash = Blast("JumpTroughTargetAction", "ActivationType: ActionLogic");
    const int field = Blast("''", "", ", Duration: 5, EffectPeriod: 1");
    const Ref<Health> dasher = Ally(0, 0), other = Ally(4, 0), target = Enemy(0, 5);
    // The dash has delivered its hit and given up its zone, but its cast is still running, so the
    // second caster may receive that same zone. Stopping the first cast must then leave it alone.
    ASSERT_TRUE(Cast(dasher, dash, target) && RunUntil([&] { return target->CurrentHealth() < 100; }));
    Cast(other, field, target);
    dasher->spellCaster->StopCasting();
    EXPECT_EQ(CarrierCount(), 1);
}

}  // namespace
}  // namespace brimhold
