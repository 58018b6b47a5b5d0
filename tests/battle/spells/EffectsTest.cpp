/*
 * Tests what the rows of a spell do to a unit, from plain damage to shields, summons, pushes and
 * knockdowns. A row without a duration acts at once and is gone; one with a duration is kept by
 * EffectsManager, ticks on game time and undoes its changes when it ends. Most tests apply a spell
 * directly, let time run and compare health, characteristics and scene objects. KeptEffectCount()
 * covers all units together, so it shows leftovers wherever they are.
 */
#include "battle/spells/effects/Effect.h"
#include "battle/spells/records/SpellDataExtensions.h"
#include "battle/units/movement/AfterBattleBehaviourGoToStartPosition.h"
#include "battle/units/movement/MoveBase.h"
#include "battle/units/summons/SummonedUnit.h"
#include "battle/units/vitals/Mana.h"
#include "battle/units/vitals/Shield.h"
#include "core/PauseManager.h"
#include "data/pool/PrefabsManager.h"
#include "devtools/EffectTest.h"
#include "engine/physics/Collider.h"
#include "support/SpellTest.h"

namespace brimhold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

class EffectsTest : public SpellTest {
protected:
    // The text in more follows the closing bracket of the list and has to start with a comma.
    int Rows(const std::string& rows, const std::string& more = "") { return Spell("Effects: [" + rows + "]" + more); }
    // Takes the first effect, and at() throws if the unit has none, so a test fails here rather
    // than reading past the end.
    static std::shared_ptr<Effect> Only(Ref<Health> unit) { return unit->effectReceiver->GetAllEffects().at(0); }
    static float Speed(Ref<Health> unit) {
        return unit->Characteristics()->GetCharacteristic(CharacteristicIds::MoveSpeed);
    }
};

TEST_F(EffectsTest, DamageScalesWithPowerExtraPowerAndCrits) {
    // Power turns 10 into 15, and a certain crit with a CritPower of 50 adds half again, 22.5. An
    // extra power of 0.5 halves the 15 to 7.5, while 0 means no extra factor rather than no
    // damage.
    const struct {
        bool ignorePower;
        float critChance, extraPower, lost;
    } cases[] = {{false, 0, 0, 15}, {true, 0, 0, 10}, {false, 100, 0, 22.5f}, {false, 0, 0.5f, 7.5f}};
    for (const auto& c : cases) {
        SourceData source;
        source.Power = 1.5f;
        source.CanCrit = true;
        source.CritChance = c.critChance;
        source.CritPower = 50;
        const Ref<Health> victim = Enemy(0, 5);
        victim->effectReceiver->AddEffects({{.IgnorePower = c.ignorePower, .Value = 10}}, source, false,
                                           {c.extraPower});
        EXPECT_EQ(100 - victim->CurrentHealth(), c.lost);
        EXPECT_EQ(EffectsManager::KeptEffectCount(), 0);
    }
}

TEST_F(EffectsTest, ALastingEffectTicksEachSecondOfGameTimeUntilItEnds) {
    // The first row hits on arrival and after 1 and 2 seconds: 90, 80, 70. Both rows ask for the
    // same particle effect and share one view, which has to stay when the shorter row ends at 1.5
    // seconds, because the longer one still needs it.
    const int burn =
        Rows("{Value: 10, Duration: 2.5, ParticleEffect: '@Glow'}, {Duration: 1.5, ParticleEffect: '@Glow'}");
    const Ref<Health> victim = Enemy(0, 5);
    Apply(Ally(0, 0), burn, victim);
    EXPECT_EQ(victim->CurrentHealth(), 90);
    ASSERT_THAT(Views("Glow"), SizeIs(1));
    EXPECT_NEAR(Distance(Views("Glow")[0]->Position(), {0, 0.8f, 5}), 0, 0.01f);

    // The 5 paused seconds are longer than both durations, so any tick or expiry on real time
    // would show in the health or the view below.
    PauseManager::Pause();
    RunFor(5);
    PauseManager::Unpause();
    RunFor(2.2f);
    EXPECT_EQ(victim->CurrentHealth(), 70);
    EXPECT_THAT(Views("Glow"), SizeIs(1));
    RunFor(3);
    EXPECT_EQ(victim->CurrentHealth(), 70);
    EXPECT_THAT(Views("Glow"), IsEmpty());
}

TEST_F(EffectsTest, HitsStackUpToTheCapAndThenStartOver) {
    // Three hits fill the stack, and SkipTickOnAply spares the victim the first one. With an added
    // value the next two deal 4 and 6, leaving 90; otherwise they deal 2 each, leaving 96. Added
    // durations make 3 x 5 = 15.
    const struct {
        const char* stacking;
        float value, duration;
    } cases[] = {{"UpdateAllEffect", 2, 5}, {"UpdateValue", 2, 5},  {"UpdateDuration", 2, 5},
                 {"AddValue", 6, 5},        {"AddDuration", 2, 15}, {"AddAllValues", 6, 15}};
    for (const auto& c : cases) {
        const EffectData row{.Duration = 5,
                             .SkipTickOnAply = true,
                             .Value = 2,
                             .StackingType = *EnumFromName<StackingType>(c.stacking),
                             .MaxStackCount = 3};
        const Ref<Health> victim = Enemy(0, 5);
        const auto hit = [&] { victim->effectReceiver->AddEffects({row}, SourceOf(victim)); };
        hit();
        EXPECT_EQ(victim->CurrentHealth(), 100);
        hit();
        hit();
        EXPECT_EQ(Only(victim)->EffectData.Value, c.value) << c.stacking;
        EXPECT_EQ(Only(victim)->LeftTime(), c.duration) << c.stacking;
        EXPECT_EQ(victim->CurrentHealth(), c.value == 6 ? 90 : 96) << c.stacking;
        // The fourth hit exceeds MaxStackCount, so the stack begins again with the row's own value
        // of 2.
        hit();
        EXPECT_EQ(Only(victim)->EffectData.Value, 2) << c.stacking;
    }
}

TEST_F(EffectsTest, StackingAfterTheTicksHaveUsedUpTheTimeKeepsTheEnd) {
    const int poison = Rows("{Value: 1, Duration: 1.8, StackingType: AddValue, MaxStackCount: 9}");
    const Ref<Health> source = Ally(0, 0), victim = Enemy(0, 5);
    Apply(source, poison, victim);
    RunFor(1.6f);
    Apply(source, poison, victim);
    RunFor(0.6f);
    // The effect is still kept although its remaining time has dropped below zero. A hit that
    // stacks in this state must not stop it from ending, which the last second checks.
    ASSERT_LT(Only(victim)->LeftTime(), 0);
    Apply(source, poison, victim);
    RunFor(1);
    EXPECT_EQ(EffectsManager::KeptEffectCount(), 0);
}

TEST_F(EffectsTest, ARowOfAnotherTypeOrWithoutDurationEndsTheRunningOne) {
    const int slow = Rows(
        "{Type: CharacteristicChange, Duration: 9, ParticleEffect: '@Glow', AdditionalComponents: "
        "{CharacteristicBoostList: {MoveSpeed: -1}}}");
    // Both replacements come from the same source as the slow but from another spell. One differs
    // in type, the other has the same type and no duration; either way the running row must first
    // give back the speed and the view it took.
    const int replacements[] = {Rows("{Value: 1, Duration: 0.5}"), Rows("{Type: CharacteristicChange}")};
    const Ref<Health> source = Ally(0, 0), victim = Enemy(0, 5);
    for (const int replacement : replacements) {
        Apply(source, slow, victim);
        EXPECT_EQ(Speed(victim), 1);
        Apply(source, replacement, victim);
        EXPECT_EQ(Speed(victim), 2);
        EXPECT_THAT(Views("Glow"), IsEmpty());
    }
}

TEST_F(EffectsTest, AKillingTickLeavesNothingOnTheCorpse) {
    // With 100 the victim dies as the effect is applied, with 60 on the tick a second later. Both
    // paths must drop the endless row, or it would go on hurting the unit after it is revived.
    for (const float value : {100.f, 60.f}) {
        const Ref<Health> victim = Enemy(0, 5);
        victim->effectReceiver->AddEffects({{.Duration = -1, .Value = value}}, SourceOf(Ally(3, 0)));
        ASSERT_TRUE(RunUntil([&] { return victim->IsDeath(); }));
        EXPECT_EQ(EffectsManager::KeptEffectCount(), 0);
        victim->Revive();
        victim->RestoreHealth();
        RunFor(2);
        EXPECT_EQ(victim->CurrentHealth(), 100);
    }
}

TEST_F(EffectsTest, EffectsEndWithAReceiverThatIsParkedOrDestroyed) {
    const int burn = Rows("{Value: 1, Duration: -1, ParticleEffect: '@Glow'}");
    const Ref<Health> source = Ally(0, 0), parked = Enemy(0, 5), destroyed = Enemy(2, 5);
    Apply(source, burn, parked);
    Apply(source, burn, destroyed);
    // One victim is parked in the pool and stays readable, the other is destroyed for good. The
    // parked one has lost just the 1 point dealt on application, so no tick followed it into the
    // pool.
    PrefabsManager::Destroy(parked->object);
    DestroyNow(destroyed->object);
    EXPECT_EQ(EffectsManager::KeptEffectCount(), 0);
    RunFor(2);
    EXPECT_EQ(parked->CurrentHealth(), 99);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(EffectsTest, ACastersDeathEndsItsEffectsUnlessTheyWereMadeToOutlastIt) {
    const int bound = Rows("{Duration: 9}");
    const int free = Rows("{Duration: 9}", ", DontRemoveEffectOnEnd: true");
    // This row would neither run out nor end with its caster, so it is refused with an error. The
    // count of 2 further down shows that nothing of it was kept.
    const int endless = Rows("{Duration: -1}", ", DontRemoveEffectOnEnd: true");
    const Ref<Health> first = Ally(0, 0), second = Ally(2, 0), victim = Enemy(0, 5);
    Apply(first, endless, victim);
    EXPECT_THAT(errors, ElementsAre("Wrong Effect Data Duration!!!"));

    Apply(first, bound, victim);
    Apply(second, free, victim);
    EXPECT_EQ(EffectsManager::KeptEffectCount(), 2);
    first->Death();
    second->Death();
    EXPECT_EQ(EffectsManager::KeptEffectCount(), 1);
    EXPECT_EQ(Only(victim)->SourceData.SourceHealth, second);
    // An effect that outlasts its caster can still be ended through its source id.
    EffectsManager::RemoveEffects(SourceOf(second).SourceId);
    EXPECT_EQ(EffectsManager::KeptEffectCount(), 0);
}

TEST_F(EffectsTest, TheFirstRowPicksTheTargets) {
    // The units are made before the using declaration below, because its enumerators Ally and
    // Enemy hide the fixture's methods of the same names.
    const Ref<Health> ally = Ally(0, 0), mage = Mage(2, 0), enemy = Enemy(0, 3), hurt = Enemy(2, 3),
                      dying = Enemy(4, 3);
    hurt->ChangeHealth(-10);
    dying->ChangeHealth(-90);
    mage->object->Get<Mana>()->ChangeValue(-5);
    std::vector<TargetPair> all;
    for (const auto& unit : {ally, mage, enemy, hurt, dying}) all.push_back({unit->effectReceiver->collider, unit});

    using enum HealthType;
    // Target is relative to the caster, so for an enemy caster Enemy means ally and mage. Damage
    // keeps the order of the input. Healing leaves out units at full health and puts the weakest
    // first, 10 before 90. Restoring mana picks the one unit that has a mana pool and is short of
    // it.
    const struct {
        Ref<Health> caster;
        EffectType type;
        HealthType target;
        bool ignoreCaster;
        std::vector<Ref<Health>> picked;
    } cases[] = {
        {ally, EffectType::Damage, Enemy, false, {enemy, hurt, dying}},
        {enemy, EffectType::Damage, Enemy, false, {ally, mage}},
        {enemy, EffectType::Damage, All, true, {ally, mage, hurt, dying}},
        {enemy, EffectType::Heal, Ally, false, {dying, hurt}},
        {enemy, EffectType::Heal, All, false, {}},
        {ally, EffectType::ManaRestore, Ally, false, {mage}},
        {ally, EffectType::CastSpell, Enemy, false, {}},
    };
    for (const auto& c : cases) {
        const SpellData spell{.Target = c.target, .IgnoreCasterTarget = c.ignoreCaster, .Effects = {{.Type = c.type}}};
        std::vector<Ref<Health>> picked;
        for (const auto& each : EffectsManager::GetTarget(spell, c.caster->HealthType, all, c.caster).Targets())
            picked.push_back(each.health);
        EXPECT_EQ(picked, c.picked) << &c - cases;
    }
    // A spell without rows has no first row to choose by, so it finds no target at all.
    EXPECT_FALSE(EffectsManager::GetTarget({.Target = All}, Ally, all, ally).IsAvailableTarget());
}

TEST_F(EffectsTest, HealingManaAndDrainRestoreWhatTheySay) {
    // The CastSpell row logs an error, and the rows behind it still run. Health goes from 10 to 20
    // by 10% of 100 and then to 25; mana goes from 0 to 10, which is 20% of 50.
    const int restore = Rows(
        "{Type: CastSpell}, {Type: Heal, Value: 0.1, IsPercent: true}, {Type: Heal, Value: 5}, {Type: ManaRestore, "
        "Value: 0.2, IsPercent: true}");
    const int drain = Rows("{Type: Vampirism, Value: 500, AdditionalValue: 0.3}");
    const Ref<Health> mage = Mage(0, 0);
    const Ref<Mana> mana = mage->object->Get<Mana>();
    mage->ChangeHealth(-90);
    mana->ChangeValue(-50);

    Apply(mage, restore, mage);
    EXPECT_EQ(mage->CurrentHealth(), 25);
    EXPECT_EQ(mana->CurrentMana(), 10);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("CastSpell")));

    // The victim has 100 to lose, so 0.3 of that is 30 and 25 becomes 55. Counting the nominal 500
    // would give 150 and fill the mage up.
    Apply(mage, drain, Enemy(0, 3));
    EXPECT_FLOAT_EQ(mage->CurrentHealth(), 55) << "only what the victim really lost is drained";
}

TEST_F(EffectsTest, ABoostGrowsWithItsStacksAndGoesWithThem) {
    const int haste = Rows(
        "{Type: CharacteristicChange, Duration: 1, StackingType: AddValue, MaxStackCount: 5, AdditionalComponents: "
        "{CharacteristicBoostList: {MoveSpeed: 0.25}}}");
    const Ref<Health> unit = Ally(0, 0);
    // Three stacks of 0.25 on a base speed of 2 make 2.75. When the effect ends, the whole sum
    // must go, not just one share.
    for (int hit = 0; hit < 3; ++hit) Apply(unit, haste, unit);
    EXPECT_EQ(Speed(unit), 2.75f);
    RunFor(1.1f);
    EXPECT_EQ(Speed(unit), 2);
}

TEST_F(EffectsTest, AShieldIsRenewedByASecondHitAndGoesWithItsEffect) {
    const int shield = Rows("{Type: Shield, Value: 30, Duration: 1}");
    const Ref<Health> unit = Ally(0, 0);
    Apply(unit, shield, unit);
    unit->ChangeHealth(-20);
    RunFor(0.8f);
    // The second hit comes at 0.8 seconds, refills the shield from 10 to 30 and moves its end to
    // 1.8. It therefore still stands at 1.6, past the first hit's end, and is gone at 1.9.
    Apply(unit, shield, unit);
    RunFor(0.8f);
    EXPECT_EQ(unit->shield->CurrentShieldCapacity(), 30);
    RunFor(0.3f);
    EXPECT_EQ(unit->shield->CurrentShieldCapacity(), 0);
}

TEST_F(EffectsTest, SummonsJoinTheSourceAreReplacedByASecondCastAndDieWithTheEffect) {
    // A value of 2.5 gives three units. They appear 1 unit in front of the master and take its
    // side, although the effect itself sits on the unit elsewhere. The second cast replaces the
    // first three, so there are never six.
    const int summon = Rows(fmt::format("{{Type: Summon, Value: 2.5, Duration: 2, SpawnObjectID: {}}}", SummonId));
    const Ref<Health> master = Enemy(0, 10), elsewhere = Enemy(5, 20);
    for (int cast = 0; cast < 2; ++cast) {
        Apply(master, summon, elsewhere);
        const auto summons = Scenes::FindAll<SummonedUnit>();
        ASSERT_THAT(summons, SizeIs(3));
        for (const Ref<SummonedUnit>& each : summons) {
            EXPECT_EQ(each->health->HealthType, HealthType::Enemy);
            EXPECT_EQ(each->health->CurrentHealth(), 100);
            EXPECT_NEAR(Distance(each->transform->Position(), {0, 0, 11}), 0, 0.3f);
        }
        RunFor(1.5f);
    }
    // This is 2.1 seconds after the second cast, just past its duration of 2.
    RunFor(0.6f);
    EXPECT_THAT(Scenes::FindAll<SummonedUnit>(), IsEmpty());
}

TEST_F(EffectsTest, ADeadMasterStillSummonsButNotOneThatLeftTheBattleOrHasNoSide) {
    const int summon = Rows(fmt::format("{{Type: Summon, Value: 1, Duration: 2, SpawnObjectID: {}}}", SummonId));
    // Dead masters differ by where they are: one that still lies on the field can summon, one
    // already returned to the pool cannot.
    const Ref<Health> dead = Enemy(0, 10), parked = Enemy(3, 10), sideless = Dummy(HealthType::None, {-3, 0, 10});
    const Ref<Health> target = Ally(0, 0);
    dead->Death();
    parked->Death();
    PrefabsManager::Destroy(parked->object);
    const struct {
        Ref<Health> master;
        int summons;
        const char* error;
    } cases[] = {{dead, 1, ""}, {parked, 0, "has left the battle"}, {sideless, 0, "has no side"}};
    for (const auto& c : cases) {
        errors.clear();
        Apply(c.master, summon, target);
        const auto summons = Scenes::FindAll<SummonedUnit>();
        ASSERT_THAT(summons, SizeIs(c.summons)) << c.error;
        if (c.summons == 0) {
            EXPECT_THAT(errors, ElementsAre(HasSubstr(c.error)));
        }
        for (const Ref<SummonedUnit>& each : summons) EXPECT_EQ(each->health->HealthType, HealthType::Enemy);
        // The effect is what later dismisses the summons, so it is kept when a unit was summoned
        // and must not remain when the summon failed.
        EXPECT_EQ(CountOf(target->effectReceiver->GetAllEffects()), c.summons) << c.error;
        RunFor(2.5f);
        EXPECT_THAT(Scenes::FindAll<SummonedUnit>(), IsEmpty()) << "dismissed when the effect ends";
    }
}

TEST_F(EffectsTest, ASummonsPostIsWhereItAppearsInEachLife) {
    AddTemplate("Sentry", "from: Units/Base/Summon\nAfterBattleBehaviourGoToStartPosition:");
    AddEntities(fmt::format("903: {{from: {}, Type: Summon, PrefabData: '@Sentry'}}", FighterId));
    const int summon = Rows("{Type: Summon, Value: 1, Duration: 1, SpawnObjectID: 903}");
    Ref<SceneObject> firstLife;
    // The second round reuses the unit of the first from the pool. Its start position has to be
    // taken anew at x = -4, or it would walk back to its former post at 4.
    for (const float x : {4.f, -4.f}) {
        Apply(Ally(x, 0), summon, Ally(0, 5));
        const auto summons = Scenes::FindAll<SummonedUnit>();
        ASSERT_THAT(summons, SizeIs(1));
        const Ref<SceneObject> sentry = summons[0]->object;
        EXPECT_NEAR(sentry->transform->Position().x, x, 0.5f);
        EXPECT_EQ(sentry->Get<AfterBattleBehaviourGoToStartPosition>()->StartPosition(), sentry->transform->Position());
        if (firstLife) {
            EXPECT_EQ(sentry, firstLife) << "the pool hands the same unit out again";
        }
        firstLife = sentry;
        // The summon lasts 1 second; the rest of the time lets it leave the field and get back to
        // the pool before the next round.
        RunFor(2.5f);
    }
}

TEST_F(EffectsTest, SummonsAppearAtTheSpawnPointsRegisteredForTheSpell) {
    const int summon = Rows(fmt::format("{{Type: Summon, Value: 3, Duration: 2, SpawnObjectID: {}}}", SummonId));
    Spawn(
        "SceneObjectsRegistry: {ID: nest, components: [A, B]}\n/A: {position: [-3, 0, 4]}\n/B: {position: [3, 0, 4]}");
    // The caster's registry maps the spell's id to the object named nest, which lists the points A
    // and B. The id is known only at run time, so the YAML is put together here.
    const auto registry = fmt::format(
        "/Caster: {{SpellRegistryObjects: {{data: {{{}: nest}}}}, SpellCaster: {{SpellRegistryObjects: .}}}}", summon);
    ASSERT_TRUE(Cast(Dummy(HealthType::Ally, {}, registry), summon));

    std::vector<float> sides;
    for (const auto& each : Scenes::FindAll<SummonedUnit>()) sides.push_back(each->transform->Position().x);
    // Three summons share two points, so the third starts over at the first one.
    EXPECT_THAT(sides, UnorderedElementsAre(-3, 3, -3));
}

TEST_F(EffectsTest, APushMovesItsVictimUpTheLane) {
    const int push = Rows("{Type: Push, Value: 2, AdditionalValue: 0.3}");
    const Ref<Health> victim = Enemy(0, 5);
    // The caster stands to the side at the same z, so a push away from it would move the victim
    // along x. The expected move is 2 units along z instead.
    Apply(Ally(3, 5), push, victim);
    RunFor(0.5f);
    EXPECT_NEAR(Distance(victim->transform->Position(), {0, 0, 7}), 0, 0.15f);
}

TEST_F(EffectsTest, AUnitKnockedDownOnTheMarchLiesStillAndThenMarchesOn) {
    const int quake = Rows("{Type: Earthquake}");
    const Ref<Health> walker = Place("MeleeEnemy", {0, 0, 25});
    walker->move->MoveTo({0, 0, 0});
    Apply(walker, quake, walker);
    RunFor(1.5f);
    const float fallenAt = walker->transform->Position().z;
    // The second knockdown strikes while the unit is still down and must hold it there: 2.2
    // seconds later it has not moved and its brain is still off.
    Apply(walker, quake, walker);
    RunFor(2.2f);
    EXPECT_NEAR(walker->transform->Position().z, fallenAt, 0.05f);
    EXPECT_FALSE(Brain(walker)->IsEnabled());

    // No new order is given here; the march towards the origin has to resume by itself.
    RunFor(2);
    EXPECT_TRUE(Brain(walker)->IsEnabled());
    EXPECT_LT(walker->transform->Position().z, fallenAt - 2);

    // The unit goes back to the pool while lying down, so the knockdown must be undone on the way
    // out.
    Apply(walker, quake, walker);
    PrefabsManager::Destroy(walker->object);
    EXPECT_TRUE(Brain(walker)->IsEnabled()) << "its next life starts on its feet";
}

TEST_F(EffectsTest, AnOrderGivenToALyingUnitWaitsUntilItIsUp) {
    const int quake = Rows("{Type: Earthquake}");
    const Ref<Health> walker = Place("MeleeEnemy", {0, 0, 25});
    Apply(walker, quake, walker);
    RunFor(1.5f);
    // The order arrives while the unit lies down. It must neither move it now nor get lost: the
    // unit stays at z = 25 for 2 more seconds and then sets off without a second order.
    walker->move->MoveTo({0, 0, 0});
    RunFor(2);
    EXPECT_NEAR(walker->transform->Position().z, 25, 0.05f);
    RunFor(2);
    EXPECT_LT(walker->transform->Position().z, 23);
}

TEST_F(EffectsTest, TheCastLimitRunsOnWhileTheCasterLiesDown) {
    const int quake = Rows("{Type: Earthquake}");
    const int guard =
        Rows("{Type: Shield, Value: 5}", ", NeedStopToUse: true, SpellViewData: {AnimationName: SkillCast}");
    const Ref<Health> caster = Place("MeleeEnemy", {0, 0, 25});
    ASSERT_TRUE(Cast(caster, guard));
    Apply(caster, quake, caster);
    // The knockdowns keep the cast from being released, but its time limit goes on counting from
    // the start. At 4.9 seconds the cast is still there, at 5.1 it has been ended with an error.
    RunFor(4.3f);
    ASSERT_TRUE(caster->spellCaster->CurrentSpellCast());
    Apply(caster, quake, caster);
    RunFor(0.6f);
    EXPECT_TRUE(caster->spellCaster->CurrentSpellCast());
    EXPECT_THAT(errors, IsEmpty());

    RunFor(0.2f);
    EXPECT_FALSE(caster->spellCaster->CurrentSpellCast());
    EXPECT_THAT(errors, ElementsAre(HasSubstr("Something wrong:")));
    // The wait outlasts the second knockdown, so a release that was merely postponed would still
    // show up as a shield.
    RunFor(6);
    EXPECT_EQ(caster->shield->CurrentShieldCapacity(), 0) << "never released";
}

TEST_F(EffectsTest, TheTestComponentAppliesItsSpellWithoutASource) {
    // IgnorePower keeps the damage at 5 without depending on a source's power. The calls below
    // follow one another without time for a second tick, which leaves 95.
    const int burn = Rows("{Type: Damage, Value: 5, IgnorePower: true, Duration: 3}");
    const Ref<Health> unit = Dummy(HealthType::Ally, {}, fmt::format("/Hit: {{EffectTest: {{spellId: {}}}}}", burn));
    const auto tester = unit->object->GetInChildren<EffectTest>();
    Step();
    tester->AddEffect();
    tester->MoveFromAura();
    tester->RemoveAura();
    tester->RemoveAuraSourceId();
    Step();
    EXPECT_EQ(unit->CurrentHealth(), 95);
    ASSERT_THAT(tester->effects, SizeIs(1));
    EXPECT_EQ(tester->effects[0]->SourceData.SourceId, "10");
}

}  // namespace
}  // namespace brimhold
