/*
 * Checks how enemies are bought from a level's power budget, which kinds may come, and when the
 * battle counts as won. Launch sets the level up from YAML overrides. StartBattle lets the spawner
 * buy enemies over time, while a quiet battle leaves the test to add or draw them itself. Each
 * purchase lowers LeftAllUnitsPower, and real kills add to the killed sum. The last tests call the
 * spawner and the enemy registry directly.
 */
#include <map>

#include "battle/flow/InGameManager.h"
#include "battle/flow/army/PlayerPowerCalculator.h"
#include "battle/flow/enemies/EnemyManager.h"
#include "battle/flow/enemies/EnemySpawner.h"
#include "battle/flow/levels/GameManager.h"
#include "battle/units/combat/SpawnedUnit.h"
#include "battle/units/vitals/Health.h"
#include "data/objects/IDComponent.h"
#include "engine/platform/Assets.h"
#include "engine/scene/Scenes.h"
#include "support/LevelTest.h"

namespace brimhold {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;
using testing::Not;
using testing::Pair;

class EnemiesTest : public LevelTest {
protected:
    static int Alive() { return CountOf(Spawner().SpawnedEnemies()); }
    /// Makes the player look strong enough for anything, under a multiplier of 1000.
    static void Overrate() { Scenes::Find<PlayerPowerCalculator>()->UpdateCurrentDPS(false); }
    // Every test that calls Overrate also launches with this.
    static constexpr const char* Fast = "PlayerPowerCalculator: {multiplier: 1000}";

    // Draws kinds without spawning anything. A kind that is not drawn gets no key, so matching the
    // keys also shows which kinds are locked.
    static std::map<int, int> DrawKinds() {
        std::map<int, int> drawn;
        for (int draws = 0; draws < 2000; ++draws) ++drawn[Spawner().GetSpawnId()];
        return drawn;
    }
};

TEST_F(EnemiesTest, EnemiesComeOnlyAsFastAsThePlayerCanKillThem) {
    Launch("AvailableEnemies: [9102]");
    StartBattle();
    // The first enemy is due between 0.55 s and 0.7 s, and the two short runs bracket that moment.
    RunFor(0.55f);
    EXPECT_EQ(Alive(), 0);
    RunFor(0.15f);
    EXPECT_EQ(Alive(), 1);
    RunFor(1);
    EXPECT_EQ(Alive(), 1);
    // One Brute costs 12, and 300 - 12 = 288. The balance shows that no second one was bought
    // during the extra second.
    EXPECT_EQ(Spawner().LeftAllUnitsPower, 288);

    Kill(Spawner().SpawnedEnemies()[0]->health);
    // The kill makes room for a replacement, which arrives within 0.2 s, so one enemy is alive
    // again.
    RunFor(0.2f);
    EXPECT_EQ(Alive(), 1);
    EXPECT_EQ(EnemyManager::KilledUnitsSumPower(), 12);
}

TEST_F(EnemiesTest, ANewEnemyIsScaledAndSafeForThreeSecondsAndThenAttacksTheWall) {
    Launch("UnitsPowerMultiplier: 2");
    StartQuietBattle();
    Spawner().SpawnEnemy(Runt, 1);
    const Ref<Health> enemy = Spawner().SpawnedEnemies()[0]->health;
    EXPECT_EQ(enemy->CurrentHealth(), 40);
    EXPECT_EQ(enemy->transform->Position().z, 25);

    // Protection is bracketed at 2.9 s and 3.1 s. Both flags must be set before that and both
    // cleared after it.
    RunFor(2.9f);
    EXPECT_TRUE(enemy->Immortal() && enemy->NonTarget());
    RunFor(0.2f);
    EXPECT_FALSE(enemy->Immortal() || enemy->NonTarget());
    // Starting at z 25, the enemy needs this time to walk up to the wall and hit it.
    RunFor(12);
    EXPECT_LT(Wall().CurrentHealth(), 1000);
}

TEST_F(EnemiesTest, TheLastPurchaseOverspendsAndTheLastRealKillWins) {
    Launch("AvailableEnemies: [9102], AllUnitsPower: 30", Fast);
    StartBattle();
    Overrate();
    RunFor(3);
    ASSERT_EQ(Alive(), 3);
    // Brutes cost 12 each: 30, 18, 6, -6. The third is bought with only 6 left, and a balance
    // below zero then stops the buying.
    EXPECT_EQ(Spawner().LeftAllUnitsPower, -6);

    // A copy is taken because the spawner's own list shrinks as enemies die, which would shift the
    // indexes.
    const std::vector<Ref<SpawnedUnit>> enemies = Spawner().SpawnedEnemies();
    Kill(enemies[0]->health);
    // A technical death takes the enemy off the field without credit, so the killed sum stays at
    // 12. The battle goes on because the third enemy is still alive.
    enemies[1]->health->TechnicDeath();
    EXPECT_EQ(EnemyManager::KilledUnitsSumPower(), 12);
    EXPECT_TRUE(InGameManager::IsGameNow());
    // Victory comes with the last enemy, although the kills add up to 24 and not to the budget of
    // 30.
    Kill(enemies[2]->health);
    EXPECT_TRUE(GameManager::GetLevelResult().value().IsComplete);
}

TEST_F(EnemiesTest, AnEndlessLevelSpawnsPastItsBudgetAndCannotBeWon) {
    Launch("AllUnitsPower: 4, InfinityEnemies: true", Fast);
    StartBattle();
    Overrate();
    RunFor(1.5f);
    // The budget of 4 would be gone long before this many enemies, so the count shows that
    // spending does not stop an endless level.
    EXPECT_GT(Alive(), 5);
    while (Alive() > 0) Kill(Spawner().SpawnedEnemies()[0]->health);
    // The field has just been emptied with the budget overspent, which would win an ordinary
    // level.
    EXPECT_TRUE(InGameManager::IsGameNow());
}

TEST_F(EnemiesTest, DearerKindsUnlockAsTheBudgetDrains) {
    Launch("AvailableEnemies: [9101, 9102, 9103], AllUnitsPower: 100");
    StartQuietBattle();
    const struct {
        float left;
        int runts, brutes, scholars;
    } cases[] = {{71, 2000, 0, 0}, {70, 1200, 800, 0}, {51, 1200, 800, 0}, {50, 1000, 800, 200}, {0, 1000, 800, 200}};
    for (const auto& c : cases) {
        Spawner().LeftAllUnitsPower = c.left;
        // The balance was changed by hand, so the unlocked kinds have to be worked out again
        // before drawing.
        Spawner().CheckAvailableIndexes();
        std::map<int, int> drawn = DrawKinds();
        EXPECT_NEAR(drawn[Runt], c.runts, 80) << c.left;
        // The margin scales with the expected count: 80 for 800 and 0 for 0, so a locked kind must
        // not appear even once.
        EXPECT_NEAR(drawn[Brute], c.brutes, c.brutes / 10) << c.left;
        EXPECT_NEAR(drawn[Scholar], c.scholars, c.scholars / 4) << c.left;
    }
}

TEST_F(EnemiesTest, AStrongPlayerMeetsThemEarlyAndAtASurcharge) {
    Launch("AvailableEnemies: [9101, 9102, 9103], AllUnitsPower: 10000", Fast);
    StartBattle();
    Overrate();
    Spawner().CheckAvailableIndexes();
    // With the budget untouched, even an overrated player meets only the cheapest kind.
    EXPECT_THAT(DrawKinds(), ElementsAre(Key(Runt)));

    // Only a tenth is spent here, far less than the 30 and 50 percent that the previous test needs
    // to unlock the dearer kinds.
    Spawner().LeftAllUnitsPower = 9000;
    Spawner().CheckAvailableIndexes();
    RunFor(8);
    std::map<int, float> prices;
    for (const Ref<SpawnedUnit>& enemy : Spawner().SpawnedEnemies()) prices[GetID(enemy->object)] = enemy->UnitPower;
    // The surcharge shows in the Brute: 15 here against the 12 it costs in the tests above, a
    // quarter more.
    EXPECT_THAT(prices, ElementsAre(Pair(Runt, 4), Pair(Brute, 15), Pair(Scholar, 8)));
}

TEST_F(EnemiesTest, ALateLocationMixesItsKinds) {
    // The mix replaces the level's own list: only the two kinds named here are drawn, and no Runt.
    Launch("", "/EnemyLine: {EnemySpawner: {tempMixEnemiesLocationStartIndex: 1, tempMixEnemies: [[9102, 9103]]}}");
    StartQuietBattle();
    EXPECT_THAT(DrawKinds(), ElementsAre(Key(Brute), Key(Scholar)));
}

TEST_F(EnemiesTest, KindsThatCannotComeAreLeftOutAndALevelWithNoneIsWonOnceNobodyIsLeft) {
    // Each entry is unfit for one reason: 9110 has no parent to take a template from, 9111 has no
    // health, 9112 does not move, and 9113 has a speed that is refused as well.
    Assets::Provide("Data/Entities/Enemy/Broken.yaml", R"(
9110: {CharacteristicBoostList: {MaxHealth: 10, MoveSpeed: 2}}
9111: {from: 9101, CharacteristicBoostList: {MaxHealth: 0}}
9112: {from: 9101, CharacteristicBoostList: {MoveSpeed: 0}}
9113: {from: 9101, CharacteristicBoostList: {MoveSpeed: 4}}
)");
    Launch();
    StartQuietBattle();
    const struct {
        std::vector<int> kinds;
        float budget;
        const char* error;
        bool won;
    } cases[] = {
        {{Runt}, 0, "level 0 has the enemy budget 0", true},
        {{}, 300, "level 0 has no enemy that can come", true},
        {{9110}, 300, "Unit 9110 has no template", true},
        {{9111}, 300, "enemy 9111 has no health", true},
        {{9112}, 300, "enemy 9112 has the speed 0", true},
        {{9113}, 300, "enemy 9113 has the speed 4", true},
        {{9110, Runt}, 300, "level 0 does not send enemy 9110", false},
    };
    // A case with nothing to send must report its reason and win exactly once. In the last case
    // Runt remains, so 9110 is reported and left out while the battle goes on.
    for (const auto& c : cases) {
        // Errors pile up across cases, so without this a message from an earlier one could satisfy
        // the check.
        errors.clear();
        int victories = 0;
        // The spawner is set up again with its own victory callback, which lets the wins be
        // counted without ending the battle.
        Spawner().Initialization(
            c.kinds, c.budget, [&] { ++victories; }, false);
        Spawner().StartSpawn();
        RunFor(3);
        EXPECT_EQ(victories, c.won ? 1 : 0) << c.error;
        EXPECT_THAT(errors, Contains(HasSubstr(c.error)));
        if (c.won) {
            EXPECT_EQ(Alive(), 0) << c.error;
        } else {
            EXPECT_THAT(DrawKinds(), ElementsAre(Key(Runt)));
        }
        // The Runts of a case that was not won must not be left standing for whatever follows.
        Spawner().KillAll();
    }
}

TEST_F(EnemiesTest, ALevelWithoutABudgetEndsAsAWin) {
    Launch("AllUnitsPower: 0");
    StartBattle();
    RunFor(1);
    EXPECT_FALSE(InGameManager::IsGameNow());
    EXPECT_TRUE(GameManager::GetLevelResult().value().IsComplete);
}

TEST_F(EnemiesTest, AnEndlessLevelWithoutABudgetStillSendsEnemiesAndIsNotReportedBroken) {
    Launch("AllUnitsPower: 0, InfinityEnemies: true", Fast);
    StartBattle();
    Overrate();
    RunFor(1.5f);
    EXPECT_GT(Alive(), 5);
    EXPECT_TRUE(InGameManager::IsGameNow());
    // A budget of 0 is an error on an ordinary level, but here it must not be reported.
    EXPECT_THAT(errors, Each(Not(HasSubstr("enemy budget"))));
}

TEST_F(EnemiesTest, TargetsAreReorderedInPlaceNearestFirstAndWeakestOfAClusterFirst) {
    Launch();
    StartQuietBattle();
    const auto add = [](Vec3 position, float health) {
        const Ref<Health> enemy = AddEnemy(Runt);
        enemy->transform->SetPosition(position);
        // ChangeHealth takes a difference, so the wanted value is reached by adding what is
        // missing: for 15, that is 15 minus the current health.
        enemy->ChangeHealth(health - enemy->CurrentHealth());
        return enemy;
    };
    // Left and right stand 0.8 and 0.9 from the anchor, but 1.7 from each other, so only the
    // anchor ties them together. The far one is 1.2 behind it and outside the cluster.
    const Ref<Health> far = add({0, 0, 6.2f}, 1);
    const Ref<Health> left = add({-0.8f, 0, 5}, 15);
    const Ref<Health> anchor = add({0, 0, 5}, 20);
    const Ref<Health> right = add({0.9f, 0, 5}, 10);
    const Ref<Health> dead = add({0, 0, 2}, 5);
    // Held by reference, so the later checks see the same registry being reordered and not a fresh
    // result.
    const EnemyManager::Registry& registry = EnemyManager::GetTargetsForAttack();

    Kill(dead);
    // Damage predicted for a dead enemy must not bring it back into the registry.
    EnemyManager::AddPredictableDamage(dead, 7);
    EnemyManager::AddPredictableDamage(far, 7);
    EXPECT_THAT(registry, ElementsAre(Pair(far, 7), Pair(left, 0), Pair(anchor, 0), Pair(right, 0)));
    EnemyManager::OrderEnemyByDistanceAndHealthAndResetDamage();
    // Inside the cluster the order goes by health: 10, 15, 20. The far enemy stays last although
    // its health of 1 is the lowest, and its predicted damage of 7 is gone.
    EXPECT_THAT(registry, ElementsAre(Pair(right, 0), Pair(left, 0), Pair(anchor, 0), Pair(far, 0)));

    EnemyManager::AddPredictableDamage(far, 7);
    // Nobody calls the reordering here: the battle itself has to drop the prediction within about
    // a second.
    RunFor(1.1f);
    EXPECT_EQ(registry.at(far), 0);
}

}  // namespace
}  // namespace brimhold
