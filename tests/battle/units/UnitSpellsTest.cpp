/*
 * Checks when units cast spells and how much damage these do, whether the spell is an effect of an
 * attack, replaces it, comes from the unit's own list or is called by a script. The fixture
 * defines spells and unit entities; Fighter ties a unit to an entity by its id and records each
 * cast. Tests then compare the order of casts or the exact health left on a target.
 */
#include "battle/spells/casting/SpellCaster.h"
#include "battle/units/combat/UnitSpellUse.h"
#include "battle/units/script/UnitBattleBehaviour.h"
#include "support/ArenaTest.h"

namespace brimhold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class UnitSpellsTest : public ArenaTest {
protected:
    // An entity with `from` takes over another one's data and changes what it names, so 1002 and
    // 1003 also deal 4 damage. 901 adds a spell to its attack, 902 attacks with a spell and 903
    // carries a list, whose order matters.
    UnitSpellsTest() {
        AddShippedEntities("Settings/Projectiles");
        AddEntities(R"(
1001:
  SpellData:
    AttackType: Single
    AutoTarget: true
    Target: Enemy
    RadiusToTarget: 8
    ManaCostUse: 50
    Effects: [{Type: Damage, Value: 4}]
    SpellViewData: {ProjectileSpeed: 20}
1002: {from: 1001, SpellData: {SpellViewData: {AnimationName: SkillCast}}}
1003: {from: 1001, SpellData: {Cooldown: 2.5}}
901: {from: 900, AutoAttackDamageComponent: {AttackEffect: 1001}}
902: {from: 900, AutoAttackSpellComponent: {SpellId: 1002}}
903: {from: 900, SpellsList: {Spells: [1003, 1002]}})");
    }

    Ref<Health> Fighter(const std::string& base, int entityId, const std::string& yaml = "") {
        const auto unit = Place(base, {}, fmt::format("IDComponent: {{ID: {}}}\n{}", entityId, yaml));
        unit->spellCaster->OnCastSpell.Add([this](int spellId) { casts.push_back(spellId); });
        return unit;
    }

    // Spell ids in the order they were cast by units made with Fighter.
    std::vector<int> casts;
};

TEST_F(UnitSpellsTest, AnAttacksEffectsGoOnlyToASurvivorThatItStruck) {
    for (const char* base : {"MeleeAlly", "RangedAlly"}) {
        Restart();
        const auto weak = Dummy(HealthType::Enemy, {0, 0, 1.2f});
        const auto next = Dummy(HealthType::Enemy, {1.4f, 0, 0});
        // Leaves 5 health, so the hit itself kills. The effect must then be dropped and not passed
        // on to the other enemy.
        weak->ChangeHealth(-95);
        Boost(Fighter(base, 901), CharacteristicIds::Power, 0, 0.5f);
        ASSERT_TRUE(RunUntil([&] { return weak->IsDeath(); }));
        EXPECT_EQ(next->CurrentHealth(), 100) << base;
        ASSERT_TRUE(RunUntil([&] { return next->CurrentHealth() < 100; }));
        // The hit takes 15, and the spell's 4 is raised by half to 6, which leaves 79.
        EXPECT_EQ(next->CurrentHealth(), 100 - 15 - 6) << base;
    }
}

TEST_F(UnitSpellsTest, ACasterAttacksWithItsSpellAtItsPresentPower) {
    for (const char* base : {"MeleeAlly", "RangedAlly"}) {
        Restart();
        const auto target = Dummy(HealthType::Enemy, {0, 0, 3});
        const auto unit = Fighter(base, 902);
        Boost(unit, CharacteristicIds::Power, 0, 1);
        // Power is doubled, so a cast takes 8. The first leaves exactly 92, which isn't below the
        // limit, so the wait ends at the second cast with 84.
        ASSERT_TRUE(RunUntil([&] { return target->CurrentHealth() < 92; })) << base;
        EXPECT_EQ(target->CurrentHealth(), 84) << base;
    }
}

TEST_F(UnitSpellsTest, AUnitInBattleCastsTheFirstSpellThatIsReady) {
    // A chance of 1 takes the luck out of casting, so the order can be checked exactly.
    Fighter("MeleeAlly", 903, "UnitSpellUse: {chanceToCastSpell: 1}");
    const auto target = Dummy(HealthType::Enemy, {0, 0, 7});
    // The target is within the spell radius of 8 all along, but the unit is still approaching and
    // must not cast before the battle has begun.
    RunFor(2.2f);
    EXPECT_THAT(casts, IsEmpty());

    target->transform->SetPosition({0, 0, 3});
    ASSERT_TRUE(RunUntil([&] { return casts.size() == 3; }));
    // 1003 is first in the list, but its cooldown of 2.5 seconds lets 1002 in before it comes
    // round again.
    EXPECT_THAT(casts, ElementsAre(1003, 1002, 1003));
}

TEST_F(UnitSpellsTest, ExtraSpellsEndWithTheUnitsLife) {
    const auto unit = Fighter("MeleeAlly", 903);
    const auto spells = unit->object->Get<UnitSpellUse>();
    for (const int spellId : {1001, 1001, 1002}) spells->AddExtraSpell(spellId);
    // Extra spells follow the unit's own, and adding 1001 twice lists it once.
    EXPECT_THAT(spells->GetSpells(), ElementsAre(1003, 1002, 1001));
    unit->TechnicDeath();
    EXPECT_THAT(spells->GetSpells(), ElementsAre(1003, 1002));
}

TEST_F(UnitSpellsTest, AScriptWaitsForAnAnimatedCastAndSkipsASpellThatItLacks) {
    Dummy(HealthType::Enemy, {0, 0, 3});
    // UnitSpellUse is removed so that every recorded cast comes from the script, which runs
    // through its actions once.
    const auto unit = Fighter("MeleeAlly", 903, R"(
UnitSpellUse: remove
UnitBattleBehaviour:
  oneCycle: true
  actions:
    - CastSpellUnitBattleBehaviourAction: {SpellId: 1002}
    - CastSpellUnitBattleBehaviourAction: {SpellId: 1001}
    - CastSpellUnitBattleBehaviourAction: {SpellId: 1003}
    - CastSpellUnitBattleBehaviourAction: {RandomSpell: true})");
    RunFor(6);
    EXPECT_THAT(casts, ElementsAre(1002, 1003, testing::AnyOf(1002, 1003)));
    // 1001 exists as a spell but isn't in this unit's list. The script reports it and goes on to
    // the next action.
    EXPECT_THAT(errors, ElementsAre("Missing spell 1001"));
    EXPECT_TRUE(unit->object->Get<UnitBattleBehaviour>()->LastActionIsSuccess());
}

}  // namespace
}  // namespace brimhold
