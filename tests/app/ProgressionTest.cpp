/*
 * Plays whole battles with an automatic player and checks that what they bring, such as quests,
 * gear, wood and upgrades, is still there after quitting and launching again. State is read before
 * the relaunch and compared afterwards, through the managers as well as through the texts on
 * screen. PlayForWallHealth hooks the start of the level, because the wall's health has to be
 * caught before the fight changes it.
 */
#include "battle/flow/InGameManager.h"
#include "battle/flow/army/PlayerWall.h"
#include "battle/units/vitals/Health.h"
#include "engine/ui/Text.h"
#include "meta/inventory/InventoryManager.h"
#include "meta/quests/QuestManager.h"
#include "meta/upgrades/UpgradesManager.h"
#include "playtest/Player.h"
#include "services/stock/Stock.h"
#include "support/PlayedGameTest.h"

namespace brimhold {
namespace {

constexpr int ShopQuest = 90;
constexpr int FirstDroppedItem = 2;
constexpr int HealthUpgrade = 1;

class LongProgressionTest : public PlayedGameTest {
protected:
    void PlayBattle() { Player(*game, Player::Picks::Greedy).PlayBattle(); }

    void Relaunch() {
        QuitAndLaunch();
        Player(*game).ReturnToMenu();
    }

    /// What the wall has as the battle begins.
    float PlayForWallHealth() {
        // The handler stays registered after this method returns, so it shares ownership of the
        // number instead of pointing at a local variable. It starts at 0, which is also the result
        // if no level starts.
        const auto health = std::make_shared<float>();
        InGameManager::OnStartLevel.Add([=] { *health = InGameManager::PlayerWall()->health->CurrentHealth(); });
        PlayBattle();
        return *health;
    }

    static std::string ShownQuest() {
        return The<Text>("Quest/Card/Name")->text + ' ' + The<Text>("Quest/Card/Bar/Label")->text;
    }
};

TEST_F(LongProgressionTest, TheFirstBattlesOpenTheShopAndBringGearAndBothAreKept) {
    EXPECT_FALSE(InventoryManager::ContainsInventoryItemId(FirstDroppedItem));
    for (int battle = 0; battle < 3; ++battle) PlayBattle();
    EXPECT_TRUE(QuestManager::IsCompleteQuest(ShopQuest));
    // About one kill in a hundred drops gear, so an unlucky player needs a battle or two more.
    for (int battle = 0; battle < 3 && !InventoryManager::ContainsInventoryItemId(FirstDroppedItem); ++battle) {
        PlayBattle();
    }
    // Name and progress are taken from the screen, so the comparison after the relaunch also
    // covers the part of the quest already done.
    const std::string quest = ShownQuest();
    const std::size_t items = InventoryManager::GetInventoryItems().size();

    Relaunch();
    EXPECT_TRUE(QuestManager::IsCompleteQuest(ShopQuest));
    EXPECT_NE(QuestManager::GetCurrentQuestId(), ShopQuest);
    EXPECT_EQ(ShownQuest(), quest);
    EXPECT_TRUE(InventoryManager::ContainsInventoryItemId(FirstDroppedItem));
    EXPECT_EQ(InventoryManager::GetInventoryItems().size(), items);
}

TEST_F(LongProgressionTest, TheFirstBattlesWoodBuysAWallThatIsStrongerInTheNext) {
    PlayBattle();
    // Read after the first battle, so whatever that battle brought is already counted and the
    // upgrade alone has to explain the difference.
    const float before = Scenes::Find<PlayerWall>()->health->MaxHealth();
    const int wood = Stock::GetCount(StaticIds::Wood);

    Tap("RightRail/Upgrades");
    Tap("Upgrade1/Buy");
    Tap("PlayerUpgradeWindow/Frame/Close");
    const float bonus = UpgradesManager::GetCurrentValue(HealthUpgrade);
    EXPECT_GT(bonus, 0);
    EXPECT_LT(Stock::GetCount(StaticIds::Wood), wood);
    EXPECT_TRUE(Finger::Reachable("BattleWindow/Start"));

    Relaunch();
    // An exact match is asked for: with 100 before and a bonus of 10, the next battle has to begin
    // at 110.
    EXPECT_EQ(PlayForWallHealth(), before + bonus);
}

}  // namespace
}  // namespace brimhold
