/*
 * Checks how a unit's health, mana and shields answer to hits, healing, death, a raised maximum,
 * passing time and a restart. The tests build dummy units through the arena fixture, act on them,
 * and compare returned values, events and what remains. Where a test listens to events, it
 * subscribes before the action it measures. Delays are pinned by running the arena for slightly
 * less and then slightly more time than they last.
 */
#include "battle/spells/effects/EffectReceiver.h"
#include "battle/units/vitals/Mana.h"
#include "battle/units/vitals/Shield.h"
#include "core/ApplicationLoader.h"
#include "engine/physics/Collider.h"
#include "support/ArenaTest.h"

namespace brimhold {
namespace {

using namespace CharacteristicIds;
using testing::ElementsAre;

using VitalsTest = ArenaTest;

TEST_F(VitalsTest, AHitPassesThroughResistanceAndShield) {
    const struct {
        float count;
        DamageType type;
        float shield, reported;
        HealthChange result;
        float shieldLeft;
    } cases[] = {
        {-100, DamageType::Physic, 0, -50, {-50, false}, 0}, {-50, DamageType::Magic, 30, -20, {-20, false}, 0},
        {-50, DamageType::None, 80, 0, {0, false}, 30},      {-150, DamageType::None, 0, -150, {-100, true}, 0},
        {30, DamageType::None, 10, 30, {0, false}, 10},
    };
    for (const auto& c : cases) {
        const auto unit = Dummy(HealthType::Ally, {});
        Boost(unit, PhysicalResistance, 25);
        unit->shield->AddShield("Ward", c.shield);
        // No case expects 1, so a handler that is never called fails the comparison. That matters
        // for the fully absorbed hit, which must still report a change of 0.
        float reported = 1;
        unit->OnChangeHealth.Add([&](float change, auto, auto) { reported = change; });

        // The event carries the change after resistance and shield but before the limits of
        // health, while the result is what health really lost or gained. A hit of 150 on 100
        // health reports -150 and returns -100 with death; a heal of 30 at full health reports 30
        // and returns 0.
        EXPECT_EQ(unit->ChangeHealth(c.count, {}, c.type), c.result) << c.count;
        EXPECT_EQ(reported, c.reported);
        EXPECT_EQ(unit->shield->CurrentShieldCapacity(), c.shieldLeft);
    }
}

TEST_F(VitalsTest, TheImmortalOnlyHealAndTheDeadDoNotChange) {
    const auto unit = Dummy(HealthType::Ally, {});
    unit->ChangeHealth(-50);
    unit->SetImmortal(true);
    EXPECT_EQ(unit->ChangeHealth(-10), HealthChange{});
    // The earlier loss of 50 leaves room for this heal; at full health the delta would be 0. Death
    // then works in spite of immortality, since the last heal changes nothing.
    EXPECT_EQ(unit->ChangeHealth(10).delta, 10);
    unit->Death();
    EXPECT_EQ(unit->ChangeHealth(10), HealthChange{});
}

TEST_F(VitalsTest, OnlyARealDeathCountsAsAKill) {
    std::vector<std::string> heard;
    Health::OnSomeDeath.Add([&](auto, int id) { heard.push_back(std::to_string(id)); });
    Health::OnQuestKill.Add([&] { heard.push_back("quest"); });
    const auto removed = Dummy(HealthType::Enemy, {});
    const auto killed = Dummy(HealthType::Enemy, {});
    for (const auto& unit : {removed, killed}) {
        unit->OnDeath.Add([&](Ref<Health> dead) { heard.push_back(dead->IsTechnicDeath() ? "technical" : "real"); });
        unit->OnDeathSceneEvent.Add([&] { heard.push_back("scene"); });
    }

    removed->TechnicDeath();
    removed->Death();
    killed->Death();
    killed->Death();
    // The technical death reaches the unit's own OnDeath but neither the static events nor the
    // scene event. A real one runs through OnDeath, OnSomeDeath with the id 900, OnQuestKill and
    // the scene event, in that order. The second call of Death on either unit adds nothing.
    EXPECT_THAT(heard, ElementsAre("technical", "real", "900", "quest", "scene"));
    EXPECT_TRUE(removed->CanComplete("Kill"));
    EXPECT_EQ(killed->GetEventValue("Kill"), 1);
    EXPECT_FALSE(removed->effectReceiver->collider->IsEnabled());
}

TEST_F(VitalsTest, HealthKeepsItsShareOfANewMaximumAndRecovers) {
    const auto unit = Dummy(HealthType::Ally, {}, "Health: {autoHeal: true}");
    Step();
    unit->ChangeHealth(-50);
    Boost(unit, MaxHealth, 100);
    // Half of 100 was left, so half of the new maximum of 200 is 100.
    EXPECT_EQ(unit->CurrentHealth(), 100);

    Boost(unit, HealthRegeneration, 4);
    RunFor(2.5f);
    // Regeneration comes in whole steps: 2.5 seconds give two steps of 4, not 10 points.
    EXPECT_EQ(unit->CurrentHealth(), 108);
    unit->ChangeHealth(-1);
    RunFor(3.4f);
    // The small hit leaves 107 and restarts the wait for automatic healing. Regeneration alone
    // cannot reach 130 in 3.4 seconds, and by 3.6 seconds the unit is filled to its maximum at
    // once.
    EXPECT_LT(unit->CurrentHealth(), 130);
    RunFor(0.2f);
    EXPECT_EQ(unit->CurrentHealth(), 200);
}

TEST_F(VitalsTest, TheDeadAreNeverHealedAndHaveNoShareLeft) {
    const struct {
        void (Health::*death)();
        float kept;
    } cases[] = {{&Health::Death, 0}, {&Health::TechnicDeath, 60}};
    for (const auto& c : cases) {
        const auto unit = Dummy(HealthType::Ally, {}, "Health: {autoHeal: true}");
        unit->ChangeHealth(-40);
        int changes = 0;
        unit->OnChangeHealth.Add([&](auto...) { ++changes; });
        ((*unit).*c.death)();
        // Long enough for automatic healing, which a living unit gets within 3.6 seconds of its
        // last hit. A technical death keeps the 60 points but still counts as a share of 0.
        RunFor(4);
        EXPECT_EQ(changes, 0) << c.kept;
        EXPECT_EQ(unit->CurrentHealth(), c.kept);
        EXPECT_EQ(unit->HealthPercent(), 0);
    }

    const auto unit = Dummy(HealthType::Ally, {});
    unit->Death();
    Boost(unit, MaxHealth, 100);
    EXPECT_EQ(unit->CurrentHealth(), 0);
}

TEST_F(VitalsTest, KeyedHealthAndManaComeBackFromTheSave) {
    AddEntities("901: {from: 900, CharacteristicBoostList: {MaxMana: 40}}");
    const std::string keyed = "IDComponent: {ID: 901}\nHealth: {saveKey: Hero}\nMana: {saveKey: HeroMana}";
    const auto before = Dummy(HealthType::Ally, {}, keyed);
    before->ChangeHealth(-75);
    before->object->Get<Mana>()->ChangeValue(-20);
    ApplicationLoader::CallSaveEvent();

    Restart();
    const auto after = Dummy(HealthType::Ally, {}, keyed);
    EXPECT_EQ(after->CurrentHealth(), 25);
    EXPECT_NEAR(after->object->Get<Mana>()->CurrentMana(), 20, 0.01);
}

TEST_F(VitalsTest, ManaStaysWithinItsPoolAndRefills) {
    AddEntities("901: {from: 900, CharacteristicBoostList: {MaxMana: 100, ManaRegeneration: 5}}");
    const auto unit = Dummy(HealthType::Ally, {}, "IDComponent: {ID: 901}");
    const auto mana = unit->object->Get<Mana>();
    std::vector<float> changes;
    mana->OnUpdate.Add([&](float change) { changes.push_back(change); });

    mana->ChangeValue(-130);
    RunFor(1.5f);
    Boost(unit, MaxMana, 100);
    // The drain of 130 is cut to the 100 available, two refills of 5 follow, and the raised
    // maximum reports a change of 0 although the amount moves: 10 of 100 becomes 20 of 200.
    EXPECT_THAT(changes, ElementsAre(-100, 5, 5, 0));
    EXPECT_NEAR(mana->CurrentMana(), 20, 0.01);
}

TEST_F(VitalsTest, ARemovedShieldTakesAwayOnlyWhatItHasLeft) {
    const struct { float hit, left; } cases[] = {{20, 30}, {60, 20}, {80, 0}};
    for (const auto& c : cases) {
        const auto shield = Dummy(HealthType::Ally, {})->shield;
        shield->AddShield("A", 50);
        shield->AddShield("B", 30);
        shield->UpdateShieldCapacity(-c.hit);
        // Hits use up A before B. After 20, A has 30 left and its removal leaves B's 30; after 60,
        // A is spent and removing it takes nothing from the 20 left in B.
        shield->RemoveShield("A");
        EXPECT_EQ(shield->CurrentShieldCapacity(), c.left) << c.hit;
    }
}

}  // namespace
}  // namespace brimhold
