/*
 * Casts zone spells in a small arena and reads the result from unit health and from the views that
 * appear. A spell is built from a line of settings, cast by an ally or an enemy, and then time is
 * run forward by hand. Units start at 100 and a hit takes 10, so a final health value counts the
 * hits a unit took. Positions are chosen just inside or outside a radius or cone, which makes a
 * wrong shape show up as a wrong number.
 */
#include "battle/spells/zones/SpellZone.h"
#include "battle/units/movement/MoveBase.h"
#include "core/PauseManager.h"
#include "engine/render/WorldSprite.h"
#include "engine/render/WorldText.h"
#include "support/SpellTest.h"

namespace brimhold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class ZonesTest : public SpellTest {
protected:
    // `zone` lands inside the braces of SpellZoneData, while `more` follows the closing brace and
    // sets fields of the spell itself. `more` therefore has to bring its own leading comma.
    int Zone(const std::string& zone, const std::string& more = "") {
        return Spell(fmt::format("AttackType: Zone, {}, SpellZoneData: {{{}}}{}", Hurts10, zone, more));
    }
};

TEST_F(ZonesTest, ALastingZoneTicksEachPeriodAndTakesItsScaledViewAlong) {
    const int field = Zone("RadiusOrRange: 2", ", Duration: 3, EffectPeriod: 1, SpellViewData: {ZoneEffect: '@Glow'}");
    const Ref<Health> caster = Ally(0, 0);
    const std::vector units{Enemy(0, 5), Enemy(1.5f, 5), Enemy(-3, 5), Ally(0, 6)};
    // The second cast shows that the first left nothing behind that changes the view's scale or
    // the number of ticks.
    for (int cast = 0; cast < 2; ++cast) {
        Cast(caster, field, units[0]);
        EXPECT_EQ(Views("Glow").at(0)->WorldScale(), Vec3(2));
        // 24 steps of 0.125 add up to exactly 3 seconds, without rounding, so the last tick is not
        // lost to a float error.
        Step(24, 0.125f);
        EXPECT_EQ(CarrierCount(), 0);
        EXPECT_THAT(Views("Glow"), IsEmpty());
    }
    // Two casts take 80, so each one hits four times within 3 seconds. The enemy at x -3 is
    // outside the radius of 2, and the ally is inside it but on the caster's side.
    EXPECT_THAT(HealthOf(units), ElementsAre(20, 20, 100, 100));
}

TEST_F(ZonesTest, AZoneWithoutAPeriodRestsWhilePaused) {
    const int field = Zone("RadiusOrRange: 1", ", Duration: 3");
    const Ref<Health> target = Enemy(0, 5);
    Cast(Ally(0, 0), field);
    PauseManager::Pause();
    Step(5);
    // 90 means exactly one hit, so the paused steps add no second one.
    EXPECT_EQ(target->CurrentHealth(), 90);
}

TEST_F(ZonesTest, AOneHitZoneServesEachUnitOnceAlsoALateComer) {
    const int trap = Zone("RadiusOrRange: 2, OneHitPerTarget: true", ", Duration: 5, EffectPeriod: 0.5");
    const Ref<Health> early = Enemy(0, 5);
    Cast(Ally(0, 0), trap);
    RunFor(2);
    // By now several half-second ticks have passed over the early unit. The late one arrives while
    // the zone still has about 3 of its 5 seconds left.
    const Ref<Health> late = Enemy(1, 5);
    RunFor(2);
    EXPECT_THAT(HealthOf({early, late}), ElementsAre(90, 90));
}

TEST_F(ZonesTest, ATickSkipsWhoeverItsOwnHitsKillAndStopsWithItsSource) {
    const int blast = Zone("RadiusOrRange: 5", ", SpellViewData: {HitEffect: '@Spark'}");
    const Ref<Health> caster = Ally(0, 0);
    const std::vector units{Enemy(0, 8), Enemy(1, 8), Enemy(2, 8), Enemy(3, 8)};
    // The callbacks change the fight in the middle of the tick: the first hit removes the second
    // unit, and the hit on the third kills the caster before the fourth is served. Two hits land,
    // hence two sparks.
    units[0]->OnChangeHealth.Add([&] { units[1]->TechnicDeath(); });
    units[2]->OnChangeHealth.Add([&] { caster->Death(); });
    Cast(caster, blast, units[0]);
    EXPECT_THAT(HealthOf(units), ElementsAre(90, 100, 90, 100));
    EXPECT_THAT(Views("Spark"), SizeIs(2));
}

TEST_F(ZonesTest, OnlyAnEnemysZoneWarnsButAllCountDown) {
    const int meteor = Zone("RadiusOrRange: 2, ActivationDelay: 2.5");
    const Ref<Health> ally = Ally(0, 0), enemy = Enemy(0, 5);
    for (const auto& [caster, victim] : {std::pair(enemy, ally), std::pair(ally, enemy)}) {
        Cast(caster, meteor);
        const Ref<SceneObject> zone = Scenes::Find<SpellZone>()->object;
        const Ref<WorldSprite> marker = zone->GetInChildren<WorldSprite>();
        ASSERT_EQ(static_cast<bool>(marker), caster == enemy);
        if (marker) {
            // The marker's width in the world is the zone's diameter, twice the radius of 2.
            EXPECT_FLOAT_EQ(marker->size->x * marker->transform->WorldScale().x, 4);
        }

        // Readings fall at 0.4, 1.3 and 2.2 seconds, with 2.1, 1.2 and 0.3 left, so the text
        // rounds up. The last half second leads to 2.7, past the delay of 2.5, and the hit has
        // landed.
        for (const char* shown : {"3", "2", "1"}) {
            RunFor(0.4f);
            EXPECT_EQ(zone->GetInChildren<WorldText>()->text, shown);
            EXPECT_EQ(victim->CurrentHealth(), 100);
            RunFor(0.5f);
        }
        EXPECT_EQ(victim->CurrentHealth(), 90);
    }
}

TEST_F(ZonesTest, AConeFacesWhereItsCasterDidAndTurnsWithItUnlessBlocked) {
    const std::string cone = "ZoneType: Cone, RadiusOrRange: 4, Angle: 90, ParentToCaster: true";
    const int turning = Zone(cone, ", Duration: 0.7, EffectPeriod: 0.5");
    const int blocked = Zone(cone + ", BlockRotate: true", ", Duration: 0.7, EffectPeriod: 0.5");
    const Ref<Health> caster = Ally(0, 5), right = Enemy(3, 5), left = Enemy(-3, 5), ahead = Enemy(0, 8);
    // The caster faces +x for the cast and -x afterwards. A duration of 0.7 with a period of 0.5
    // leaves room for one tick before the turn takes effect and one after it.
    const auto castAndTurnRound = [&](int spell) {
        caster->transform->SetRotation(FromYaw(90));
        Cast(caster, spell);
        caster->transform->SetRotation(FromYaw(-90));
        RunFor(1);
    };
    castAndTurnRound(turning);
    EXPECT_THAT(HealthOf({right, left, ahead}), ElementsAre(90, 90, 100));
    castAndTurnRound(blocked);
    // The blocked cone strikes the right unit twice, from 90 to 70, and the left one keeps its 90.
    // The unit ahead stands 90 degrees off the axis, beyond the 45 the cone opens to each side.
    EXPECT_THAT(HealthOf({right, left, ahead}), ElementsAre(70, 90, 100));
}

TEST_F(ZonesTest, APredictingZoneLiesAheadOfAWalker) {
    const int meteor = Zone("ActivationDelay: 1", ", PositionPrediction: true");
    const Ref<Health> walker = Enemy(0, 5);
    walker->move->MoveTo({0, 0, 0});
    Cast(Ally(0, 0), meteor, walker);
    // The walker starts at z 5 and heads for the origin, so the zone lies 1.5 in front of it.
    EXPECT_EQ(Scenes::Find<SpellZone>()->transform->Position(), Vec3(0, 0, 3.5f));
}

}  // namespace
}  // namespace brimhold
