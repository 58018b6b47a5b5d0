/*
 * Follows player units from spawning through marching, boosts and upgrades to leaving the field,
 * and then the wall's answer to being hit. Each test starts in a launched level with a quiet
 * battle and spawns through PlayerUnitSpawner, whose list of spawned units shows who is still on
 * the field. The wall's death ends the battle and empties that list.
 */
#include "battle/flow/InGameManager.h"
#include "battle/flow/army/PlayerUnitSpawner.h"
#include "battle/flow/army/SpawnedUnitsBoost.h"
#include "battle/units/combat/SpawnedUnit.h"
#include "battle/units/vitals/Health.h"
#include "data/pool/PrefabsManager.h"
#include "support/LevelTest.h"

namespace brimhold {
namespace {

class ArmyTest : public LevelTest {
protected:
    ArmyTest() {
        Launch();
        StartQuietBattle();
    }

    static PlayerUnitSpawner& Army() { return *InGameManager::PlayerUnitSpawner(); }
    static int Alive() { return CountOf(Army().SpawnedUnits()); }
    static Ref<SpawnedUnit> AddGuard(int upgradePercent = 0) {
        // The name "Slot" ties the unit to boosts stored under the same key in CardsUnitBoosts.
        // The unit joins the list within the call, so back() is the new one.
        Army().SpawnUnit(Guard, {"Slot", &Wall(), false, upgradePercent});
        return Army().SpawnedUnits().back();
    }
};

TEST_F(ArmyTest, ABatchSetsOutOneByOneUntilTheBattleEnds) {
    Army().SpawnUnits(Guard, 5, {});
    EXPECT_EQ(Alive(), 1);
    RunFor(0.4f);
    EXPECT_EQ(Alive(), 2);
    InGameManager::SetIsGameNow(false);
    RunFor(1);
    EXPECT_EQ(Alive(), 2);

    InGameManager::SetIsGameNow(true);
    Kill(&Wall());
    EXPECT_EQ(Alive(), 0);
}

TEST_F(ArmyTest, AUnitMarchesToTheEnemyLineAndLeavesWithoutBeingKilled) {
    const Ref<SpawnedUnit> guard = AddGuard();
    RunFor(10);
    EXPECT_EQ(Alive(), 1);
    RunFor(2.5f);
    EXPECT_EQ(Alive(), 0);
    EXPECT_GT(guard->transform->Position().z, 23);
    EXPECT_FALSE(guard->health->IsKilled());
}

TEST_F(ArmyTest, CardsCountTowardsAUnitsPowerAndUpgradesDoNot) {
    Army().CardsUnitBoosts.AddBoost("Slot", 1, {{{.CharacteristicID = 1, .Value = 10}}});
    const Ref<SpawnedUnit> guard = AddGuard(80);
    EXPECT_FLOAT_EQ(guard->health->CurrentHealth(), 70);
    // The 50 is the plain 40 health plus the card's 10. Counting the upgrade would put 70 there
    // and give 42.5 instead of 32.5.
    EXPECT_NEAR(guard->UnitPower, (50 + 6 * 2.5f) / 2, 0.1f);
    EXPECT_FLOAT_EQ(AddGuard(200)->health->MaxHealth(), 70) << "the first of a kind sets the upgrade for the battle";
}

TEST_F(ArmyTest, APooledUnitComesBackWithoutItsLastBattlesUpgrade) {
    const Ref<SpawnedUnit> guard = AddGuard(80);
    Kill(guard->health);
    RunFor(1.5f);
    Kill(&Wall());
    Step();
    StartQuietBattle();
    // Unless the same object comes back from the pool, the health check below proves nothing.
    ASSERT_EQ(AddGuard(), guard);
    EXPECT_FLOAT_EQ(guard->health->CurrentHealth(), 40);
}

TEST_F(ArmyTest, KindBoostsReachOnlyTheirKindAndReplaceThemselves) {
    SpawnedUnitsBoost boosts;
    const Ref<Health> guard = AddGuard()->health;
    boosts.AddBoost("Other", Runt, {{{.CharacteristicID = 1, .Value = 100}}});
    for (const float bonus : {5.0f, 8.0f}) {
        boosts.AddBoost("Drill", Guard, {{{.CharacteristicID = 1, .Value = bonus}}});
        boosts.ApplyBoosts(guard);
        // The second "Drill" takes the first one's place: 48, not 40 + 5 + 8 = 53. The Runt's 100
        // does not show.
        EXPECT_FLOAT_EQ(guard->MaxHealth(), 40 + bonus);
    }
}

TEST_F(ArmyTest, TheWallShowsAHitWhereItsAttackerStands) {
    const auto shown = std::make_shared<std::vector<Ref<PrefabComponent>>>();
    const Ref<SceneObject> attacker = Spawn("position: [2, 0, 6]");
    PrefabsManager::OnInstantiatePrefab.Add([shown](Ref<PrefabComponent> made) { shown->push_back(made); });

    Wall().ChangeHealth(-30);
    Wall().ChangeHealth(10, attacker);
    EXPECT_TRUE(shown->empty());
    Wall().ChangeHealth(-30, attacker);
    ASSERT_EQ(shown->size(), 1u);
    // The mark takes its x from the attacker, but not the attacker's z of 6.
    EXPECT_LT(Distance(shown->front()->transform->Position(), {2, 1, 1.3f}), 1e-4f);

    const Ref<Transform> view = Wall().transform->Find("Fixed/View");
    Step(3);
    EXPECT_NE(view->LocalPosition(), Vec3{});
    // This hit lands while the view is displaced and must not make that its new resting place.
    Wall().ChangeHealth(-30);
    RunFor(0.6f);
    EXPECT_LT(Length(view->LocalPosition()), 1e-5f);
}

}  // namespace
}  // namespace brimhold
