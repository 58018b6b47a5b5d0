/*
 * Plays whole campaigns by script and checks the result together with the state left in the
 * managers. A greedy player has to finish and own upgrades everywhere, while an idle one has to
 * stop at the battle limit with nothing bought.
 */
#include "battle/flow/buildings/BuildingsUpgradeSaveManager.h"
#include "meta/inventory/InventoryEquipmentManager.h"
#include "meta/inventory/OwnedItem.h"
#include "meta/upgrades/UpgradesManager.h"
#include "support/PlayedGameTest.h"

namespace brimhold {
namespace {

using LongCampaignTest = PlayedGameTest;

constexpr int HealthUpgrade = 1;

TEST_F(LongCampaignTest, APlayerWhoSpendsEverythingWinsTheLastLevelAndHasUsedEveryWindow) {
    const Playtest::Json result = game->Run("campaign greedy 80");
    EXPECT_EQ(result["finished"], true);
    EXPECT_EQ(result["level"], 20);

    EXPECT_EQ(BuildingsUpgradeSaveManager::GetUnlockedBuildings().size(), 7u);
    for (const int id : BuildingsUpgradeSaveManager::GetUnlockedBuildings())
        EXPECT_GT(BuildingsUpgradeSaveManager::GetLevel(id, 0), 2) << id;
    EXPECT_GT(UpgradesManager::GetLevel(HealthUpgrade), 0);
    for (const EquipmentType type : {EquipmentType::Weapon, EquipmentType::Chest}) {
        // `value()` throws when no item is found, so an empty weapon or chest slot fails the test
        // too.
        const OwnedItem worn = OwnedItem::Find(InventoryEquipmentManager::GetEquipmentByType(type)).value();
        EXPECT_GT(worn.design.Rarity(), RarityType::Common);
        EXPECT_GT(worn.level, 0);
    }
}

TEST_F(LongCampaignTest, AnIdlePlayerStopsAtTheLimitAndHasBoughtNothing) {
    const Playtest::Json result = game->Run("campaign idle 3");
    EXPECT_EQ(result["finished"], false);
    EXPECT_EQ(result["battles"], 3);
    EXPECT_EQ(UpgradesManager::GetLevel(HealthUpgrade), 0);
    // An unknown kind of player has to be refused with an exception, not played as some default.
    EXPECT_THROW(game->Run("campaign lazy 3"), std::exception);
}

}  // namespace
}  // namespace brimhold
