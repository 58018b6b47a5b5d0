/*
 * Checks two estimates made by PlayerPowerCalculator. The spell test builds a table of spell
 * entities and compares the power of each, without a battle. The others launch a level with extra
 * buildings, call UpdateAll and compare the figure before and after pressure, a factor that falls
 * with the enemy budget left in the spawner.
 */
#include "battle/flow/InGameManager.h"
#include "battle/flow/army/PlayerPowerCalculator.h"
#include "battle/flow/army/PlayerUnitSpawner.h"
#include "battle/flow/buildings/InGameBuildingManager.h"
#include "battle/flow/enemies/EnemySpawner.h"
#include "battle/spells/records/SpellData.h"
#include "battle/units/combat/SpawnedUnit.h"
#include "data/entities/EntitiesDataManager.h"
#include "engine/platform/Assets.h"
#include "engine/scene/Scenes.h"
#include "support/GameTest.h"
#include "support/LevelTest.h"

namespace brimhold {
namespace {

using SpellPowerTest = GameTest;

TEST_F(SpellPowerTest, DamageAndControlGrowWithEveryWayOfHittingMore) {
    // One hit of 10 is the yardstick. Automatic extra targets count by their share, 10 * (1 + 2 *
    // 0.25) = 15, and a push counts by its size whatever its sign. In the last row the bounce and
    // pierce gains multiply for damage, 10 * 2.3 * 4 = 92, but add up for the push, 12 * 5.3 =
    // 63.6.
    const struct {
        const char* spell;
        float power;
    } cases[] = {
        {"Effects: [{Value: 10, Duration: 2}]", 27},
        {"Effects: [{Value: 10, Duration: 2, SkipTickOnAply: true}]", 17},
        {"Effects: [{Type: Heal, Value: 10}]", 0},
        {"Effects: [{Type: Push, Value: -5}]", 12},
        {"Effects: [{Type: CharacteristicChange, Duration: 5, "
         "AdditionalComponents: {CharacteristicBoostList: {MoveSpeed: -50%}}}]",
         14},
        {"AttackType: Bounce, TargetsCount: 3", 23},
        {"AttackType: Bounce, TargetsCount: 0", 10},
        {"AttackType: MultiTarget, TargetsCount: 3", 26},
        {"AttackType: MultiTarget, TargetsCount: 3, OneHitPerTarget: true", 20},
        {"AttackType: MultiTarget, TargetsCount: 3, AutoTarget: true, AdditionalTargetsEffectPower: 0.25", 15},
        {"PierceCount: 10", 40},
        {"PierceCount: 1, AdditionalProjectileSizeMultiplier: 5", 38},
        {"AttackType: Zone, SpellZoneData: {RadiusOrRange: 2}, Duration: 4, EffectPeriod: 1", 62},
        {"AttackType: Bounce, TargetsCount: 3, PierceCount: 10, Effects: [{Value: 10}, {Type: Push, Value: 5}]",
         23 * 4 + 12 * (1 + 1.3f + 3)},
    };
    // Each case inherits this hit and overrides parts of it. A case with its own Effects loses the
    // inherited one, or the healing spell would score more than 0.
    AddEntities("100: {SpellData: {Effects: [{Value: 10}]}}");
    for (int i = 0; i < CountOf(cases); ++i) {
        AddEntities(fmt::format("{}: {{from: 100, SpellData: {{{}}}}}", i + 1, cases[i].spell));
    }
    for (int i = 0; i < CountOf(cases); ++i) {
        const SpellData& spell = EntitiesDataManager::GetComponent<SpellData>(i + 1);
        EXPECT_NEAR(PlayerPowerCalculator::CalculateSpellPower(spell), cases[i].power, 0.01f) << cases[i].spell;
    }
}

class PlayerPowerTest : public LevelTest {
protected:
    static constexpr int GuardHouse = 9120;
    static constexpr int QuickGuardHouse = 9121;

    PlayerPowerTest() {
        // Provided before Launch, so that the level starts with these entities known.
        Assets::Provide("Data/Entities/Building/Test.yaml", R"(
            9120: {from: 304, BuildingDataComponent: {Cooldown: 2.85, Abilities: [9122, 9122, 9122]}}
            9121: {from: 9120, BuildingDataComponent: {Cooldown: 0.35}}
            9122: {Type: Ability, AbilityComponentData: {Type: Spawn, SpawnUnitId: 9104, MaxLevel: 1}})");
        Launch();
        StartQuietBattle();
        power = Scenes::Find<PlayerPowerCalculator>();
    }

    float PowerNow() {
        power->UpdateAll();
        return power->needDpsNoPressure;
    }

    Ref<PlayerPowerCalculator> power;
};

TEST_F(PlayerPowerTest, WithoutABuildingTheEstimateSinksSlowlyToItsFloor) {
    RunFor(15);
    EXPECT_EQ(power->needDPS, 4);
    EXPECT_NEAR(PlayerPowerCalculator::CurrentDPS(), 8, 0.05f);
}

TEST_F(PlayerPowerTest, PressureEasesAsTheBudgetDrains) {
    // With no building the figure before pressure is 2, giving 4, 3 and 2.6. An overdrawn budget
    // still leaves a factor of 1.3.
    for (const auto& [left, pressure] : {std::pair{300.0f, 2.0f}, {150.0f, 1.5f}, {-150.0f, 1.3f}}) {
        Spawner().LeftAllUnitsPower = left;
        power->UpdateAll();
        EXPECT_FLOAT_EQ(power->needDPS, 2 * pressure) << left;
    }
}

TEST_F(PlayerPowerTest, ABarracksIsValuedByItsLastUnitAndTheArmyAddsToIt) {
    InGameManager::InGameBuildingManager()->CreateNewBuilding(GuardHouse);
    // Before a Guard has been spawned the barracks' unit counts as 15. The cooldown of 2.85 s
    // enters as 3.
    EXPECT_FLOAT_EQ(PowerNow(), 15.0f / 3 * 4 / 3);

    InGameManager::PlayerUnitSpawner()->SpawnUnit(Guard, {});
    const float guard = InGameManager::PlayerUnitSpawner()->SpawnedUnits()[0]->UnitPower;
    // Now the barracks is valued by the spawned Guard's own power, and the second term is that
    // Guard on the field.
    EXPECT_FLOAT_EQ(PowerNow(), guard / 3 * 4 / 3 + guard / 12.5f * 1.15f);
}

TEST_F(PlayerPowerTest, BuildingsQuickerThanTheDieAreMarkedDown) {
    InGameManager::InGameBuildingManager()->CreateNewBuilding(QuickGuardHouse);
    // The cooldown of 0.35 s enters as 0.5, giving 40 before the mark-down and 14 after it.
    EXPECT_FLOAT_EQ(PowerNow(), 15 / 0.5f * 4 / 3 * 0.35f);
}

}  // namespace
}  // namespace brimhold
