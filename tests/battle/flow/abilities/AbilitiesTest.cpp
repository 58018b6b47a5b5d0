/*
 * Checks how one use of a tower's ability becomes a timed series of casts, which enemy each cast
 * picks, and which slots fire at all. The tests call UseAbility by slot, let game time run, and
 * read the cast times, the damage promised to each enemy and the health left. Promised damage
 * steers the later casts of a series.
 */
#include "battle/flow/InGameManager.h"
#include "battle/flow/abilities/AbilityManager.h"
#include "battle/flow/army/PlayerUnitSpawner.h"
#include "battle/flow/buildings/InGameBuildingManager.h"
#include "battle/flow/dice/DiceManager.h"
#include "battle/flow/enemies/EnemyManager.h"
#include "battle/spells/casting/SpellCaster.h"
#include "battle/units/vitals/Health.h"
#include "core/FrameUpdateEvent.h"
#include "support/BuildingsTest.h"

namespace brimhold {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

/// No die fires the buildings, and promises are not forgotten every second.
class BuildingAbilities : public BuildingsTest {
protected:
    BuildingAbilities() {
        InGameManager::DiceManager()->Cleanup();
        FrameUpdateEvent::OnSecondTick.Clear();
    }

    Ref<InGameBuilding> BuildTower(std::vector<int> levels) {
        const Ref<InGameBuilding> tower = Build(Tower, std::move(levels));
        // Reads start at each cast, so a test can move it forward before a new series.
        tower->object->Get<Health>()->spellCaster->OnCastSpell.Add(
            [this] { castTimes.push_back(Time::Now() - start); });
        return tower;
    }
    static float Promised(Ref<Health> enemy) { return EnemyManager::GetTargetsForAttack().at(enemy); }

    double start = Time::Now();
    std::vector<double> castTimes;
};

TEST_F(BuildingAbilities, ASeriesIsSpreadOverASecondOrALittleMoreWhenItIsLong) {
    const Ref<InGameBuilding> tower = BuildTower({1, 0, 0});
    // Two casts are 1/2 s apart and four are 1/4 s. Five would then be 0.2 s apart but come every
    // 0.28 s, so the last falls at 4 * 0.28 = 1.12 s.
    const std::vector<double> series[] = {{0, 0.5}, {0, 0.25, 0.5, 0.75}, {0, 0.28, 0.56, 0.84, 1.12}};
    for (const std::vector<double>& times : series) {
        AddEnemy(Brute);
        castTimes.clear();
        start = Time::Now();
        tower->UseAbility(0, CountOf(times), true);
        RunFor(1.5f);
        EXPECT_THAT(castTimes, Pointwise(DoubleNear(0.04), times));
    }
}

TEST_F(BuildingAbilities, CastsMoveOnOnceAnEnemyIsAsGoodAsDead) {
    const Ref<Health> shielded = AddEnemy(Runt), first = AddEnemy(Brute), second = AddEnemy(Brute);
    shielded->SetImmortal(true);

    // At level 2 a dart is worth 25.2, so 60 health takes three.
    BuildTower({2, 0, 0})->UseAbility(0, 4, true);
    RunFor(0.9f);
    // Two darts promise 50.4 of the first Brute's 60, so it gets a third and the fourth moves on.
    // The immortal Runt draws none.
    EXPECT_EQ(Promised(shielded), 0);
    EXPECT_FLOAT_EQ(Promised(first), 75.6f);
    EXPECT_FLOAT_EQ(Promised(second), 25.2f);

    RunFor(2.5f);
    EXPECT_TRUE(first->IsDeath());
    EXPECT_NEAR(second->CurrentHealth(), 60 - 25.2f, 0.01f);
}

TEST_F(BuildingAbilities, ScatteredCastsReturnToTheFirstEnemyOnlyWhenAllHaveOne) {
    const Ref<Health> first = AddEnemy(Brute), second = AddEnemy(Brute);
    BuildTower({1, 1, 0})->UseAbility(1, 3, true);
    RunFor(3.2f);
    // By the third cast both enemies have one, so it goes back to the first.
    EXPECT_EQ(first->CurrentHealth(), 60 - 2 * 18);
    EXPECT_EQ(second->CurrentHealth(), 60 - 18);
}

TEST_F(BuildingAbilities, ASeriesFollowsAReorderingAndEndsWithItsBuilding) {
    const Ref<Health> far = AddEnemy(Brute), near = AddEnemy(Brute);
    const Ref<InGameBuilding> tower = BuildTower({1, 0, 0});
    tower->UseAbility(0, 4, true);
    RunFor(0.1f);

    // The first cast is out; the second, due at 0.25 s, must see the new order.
    near->transform->SetPosition({0, 0, 15});
    EnemyManager::OrderEnemyByDistanceAndHealthAndResetDamage();
    RunFor(0.25f);
    EXPECT_EQ(Promised(near), 18);

    InGameManager::InGameBuildingManager()->Buildings.clear();
    Destroy(tower->object);
    RunFor(1);
    // The casts due at 0.5 and 0.75 s are dropped.
    EXPECT_EQ(castTimes.size(), 2u);
    EXPECT_EQ(Promised(far), 0);
}

TEST_F(BuildingAbilities, OnlyUnlockedSlotsFireAndTheFaceMultipliesTheirCount) {
    std::vector<int> faceCounts;
    AbilityManager::OnUseAbility.Add([&](const InGameAbilityData&, int count) { faceCounts.push_back(count); });
    const Ref<InGameBuilding> tower = BuildTower({1, 0, 1});
    EXPECT_THAT(tower->GetAvailableAbilityIndexes(), ElementsAre(0, 2));

    tower->GetInGameAbilityData(Recruit)->InGameCardsAdditionalCount = 2;
    tower->UseAbility(0, 1, true);
    tower->UseAbility(1, 5, true);
    tower->UseAbility(2, 2, true);
    RunFor(2);

    // The locked slot is not even announced. Listeners hear the face's count, while slot 2 spawns
    // (1 + 2) * 2 = 6 units. Slot 0 casts nothing because the test adds no enemy.
    EXPECT_THAT(faceCounts, ElementsAre(1, 2));
    EXPECT_EQ(InGameManager::PlayerUnitSpawner()->SpawnedUnits().size(), 6u);
    EXPECT_TRUE(castTimes.empty());
}

}  // namespace
}  // namespace brimhold
