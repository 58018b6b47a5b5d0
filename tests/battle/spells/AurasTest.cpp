/*
 * Tests auras, which strike or hold effects on the units around their holder. A cast or a direct
 * CreateAura() call starts one on the unit's AuraHolder, its pulses reach targets through the
 * effects system, and ending it must also take away its view and its kept effects.
 */
#include "battle/spells/auras/Aura.h"
#include "battle/spells/auras/AuraHolder.h"
#include "battle/units/vitals/Mana.h"
#include "support/SpellTest.h"

namespace brimhold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class AurasTest : public SpellTest {
protected:
    int AuraSpell(const std::string& fields) {
        return Spell("AttackType: Aura, RadiusToTarget: 3, SpellViewData: {AuraEffect: '@Glow'}, " + fields);
    }
    static Ref<AuraHolder> HolderOf(Ref<Health> unit) { return unit->object->GetInChildren<AuraHolder>(); }
};

TEST_F(AurasTest, AnAuraPulsesWithinItsReachForItsDurationAndPaysForEachPulse) {
    // The mage starts with 50 mana: 5 for the cast leaves 45, and the pulses at 2 and 4 seconds
    // bring it to 25 and 5. The pulse due at 6 seconds costs more than that. The reach of 3 takes
    // in 2.9 but not 3.2.
    const int aura =
        AuraSpell(fmt::format("Duration: 7, EffectPeriod: 2, ManaCostUse: 5, ManaCostPerTick: 20, {}", Hurts10));
    const Ref<Health> mage = Mage(0, 0), near = Enemy(0, 2.9f), far = Enemy(3.2f, 0);
    int pulses = 0;
    HolderOf(mage)->OnAuraSuccessTickAction.Add([&] { ++pulses; });
    ASSERT_TRUE(Cast(mage, aura));
    RunFor(1.9f);
    EXPECT_EQ(pulses, 0);
    EXPECT_THAT(Views("Glow"), SizeIs(1));

    RunFor(5.2f);
    EXPECT_EQ(pulses, 2) << "the third could not be paid for";
    EXPECT_EQ(mage->object->Get<Mana>()->CurrentMana(), 5);
    EXPECT_THAT(HealthOf({near, far}), ElementsAre(80, 100));
    EXPECT_THAT(Views("Glow"), IsEmpty());
}

TEST_F(AurasTest, EachSourceRunsASpellOnceAndItsEffectsEndWithIt) {
    const int aura = AuraSpell("Target: Enemy, Effects: [{Duration: -1}]");
    const Ref<Health> unit = Ally(0, 0);
    Enemy(0, 2);
    const Ref<AuraHolder> holder = HolderOf(unit);
    const Ref<Aura> first = holder->CreateAura(aura, {"first", unit});
    // A repeated start from the same source logs an error and returns the running aura, while
    // another source gets its own and a second effect on the same enemy.
    EXPECT_EQ(holder->CreateAura(aura, {"first", unit}), first);
    EXPECT_THAT(errors, ElementsAre("Aura already active"));
    holder->CreateAura(aura, {"second", unit});
    EXPECT_EQ(EffectsManager::KeptEffectCount(), 2);

    unit->spellCaster->RemoveEffectOrAuraBySourceId("first");
    EXPECT_EQ(EffectsManager::KeptEffectCount(), 1);
    unit->Death();
    EXPECT_EQ(EffectsManager::KeptEffectCount(), 0);
}

TEST_F(AurasTest, APulseThatKillsTheHolderLeavesNothingBehind) {
    // Target All includes the holder, which has 50 health left when the 60 strikes. The holder
    // thus dies in the middle of its own pulse, before the lasting second row is dealt with.
    const std::string rows = "Target: All, Effects: [{Value: 60}, {Duration: -1}]";
    const int auras[] = {AuraSpell(rows), AuraSpell("EffectPeriod: 0.5, " + rows)};
    for (const int aura : auras) {
        const Ref<Health> unit = Ally(0, 0);
        Enemy(2, 0);
        unit->ChangeHealth(-50);
        Cast(unit, aura);
        RunFor(0.6f);
        ASSERT_TRUE(unit->IsDeath());
        EXPECT_EQ(HolderOf(unit)->AuraCount(), 0);
        EXPECT_EQ(EffectsManager::KeptEffectCount(), 0);
        EXPECT_THAT(Views("Glow"), IsEmpty());
    }
}

}  // namespace
}  // namespace brimhold
