/*
 * Checks the rules for owned equipment: what levels cost and add, which items may be owned, how
 * slots fill, and how worn items feed the wall's health. The tests act through static managers and
 * read the outcome back from those managers, the stock or the wall boost. The starting pistol
 * holds unique id 1 and later items take the lowest free id, so giving one more item early in a
 * test shifts the ids that follow.
 */
#include "battle/units/stats/Characteristics.h"
#include "core/ApplicationLoader.h"
#include "core/WorldManager.h"
#include "meta/inventory/EquipmentCharacteristicUpgrade.h"
#include "meta/inventory/InventoryLevelUpgradeCost.h"
#include "meta/inventory/OwnedItem.h"
#include "meta/inventory/PlayerCharacteristicsBoost.h"
#include "meta/weapons/EquippedWeaponView.h"
#include "save/SaveLoadDataManager.h"
#include "support/EquipmentTest.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {
namespace {

using enum EquipmentType;
using testing::ElementsAre;
using testing::IsEmpty;

class InventoryTest : public EquipmentTest {
protected:
    // Until a wall is bound, its equipment health reads 0, so a test that expects a boost has to
    // bind one first.
    static void BindNewWall() { PlayerCharacteristicsBoost::Bind(SceneObject::Create("Wall")->Add<Characteristics>()); }
    static float WallHealth() { return PlayerCharacteristicsBoost::GetEquipmentCharacteristicValue(1); }
    static CostData GoldPrice(int count) { return {{{StaticIds::Gold, count}}}; }
};

TEST(ItemLevels, PricesAndBonusesTripleEveryFourLevelsAndSaturate) {
    constexpr int Most = std::numeric_limits<int>::max();
    // Each bonus level adds 30 up to level 4, 90 up to level 8 and 270 up to level 12, so level 5
    // gives 4 * 30 + 90 = 210. Price steps triple in the same way but one level sooner: 200 at
    // level 3, then 350 and 500. The last row requires the price and the total to stop at the
    // largest int instead of wrapping.
    const struct {
        int level, price, paid;
        float bonus;
    } cases[] = {{1, 100, 50, 30},
                 {3, 200, 300, 90},
                 {4, 350, 500, 120},
                 {5, 500, 850, 210},
                 {8, 1250, 2800, 480},
                 {12, 3950, 10500, 1560},
                 {Most, Most, Most, 30.f * Most}};
    for (const auto& c : cases) {
        // With one argument the cost is for the single step up from that level; with two it is the
        // sum of the steps between them. The 850 paid at level 5 is the 500 paid at level 4 plus
        // the 350 step.
        EXPECT_EQ(InventoryLevelUpgradeCost::GetItemUpgradeCost(c.level).Cost.at(0), (Cost{25, c.price})) << c.level;
        EXPECT_EQ(InventoryLevelUpgradeCost::GetItemUpgradeCost(0, c.level).Cost.at(0).Count, c.paid) << c.level;
        EXPECT_EQ(EquipmentCharacteristicUpgrade::GetStatUpgradeValue(c.level), c.bonus) << c.level;
    }
}

TEST_F(InventoryTest, ANewPlayerHoldsOnlyThePistolWhichIsNewUntilTheInventoryCloses) {
    EXPECT_EQ(Worn(Weapon), 1);
    EXPECT_THAT(OwnedItemIds(), ElementsAre(Pistol));

    // Closing some other window must leave the new mark alone; the inventory window is the one
    // that clears it.
    WindowManager::OnCloseWindow.Raise(WindowType::MergeWindow);
    EXPECT_THAT(InventoryManager::GetNewInventoryItems(), ElementsAre(1));
    WindowManager::OnCloseWindow.Raise(WindowType::InventoryWindow);
    EXPECT_THAT(InventoryManager::GetNewInventoryItems(), IsEmpty());
}

TEST_F(InventoryTest, AShotTakesTheLookOfTheWeaponEquippedWhenItIsFired) {
    const Ref<SceneObject> shot = SceneObject::Create("Shot");
    const Ref<SceneObject> ball = SceneObject::Create("Ball"), tracer = SceneObject::Create("Tracer");
    const Ref<EquippedWeaponView> look = shot->Add<EquippedWeaponView>();
    look->views[WeaponType::Pistol] = ball;
    look->views[WeaponType::Riffle] = tracer;
    const auto fire = [&] {
        // The look is chosen on activation, so the shot is switched off and on again to stand for
        // another firing.
        shot->SetActive(false);
        shot->SetActive(true);
        return std::pair(ball->IsActive(), tracer->IsActive());
    };

    EXPECT_EQ(fire(), std::pair(true, false));
    InventoryEquipmentManager::EquipItem(Give(Rifle));
    EXPECT_EQ(fire(), std::pair(false, true));
}

TEST_F(InventoryTest, OnlyEquipmentIsAddedAndOnlyOneWeaponOfAType) {
    // Gold is not equipment, 9999 is no known item, and the last two clash with the pistol already
    // owned.
    for (const int refused : std::vector<int>{StaticIds::Gold, 9999, Pistol, FinePistol}) {
        EXPECT_FALSE(InventoryManager::Add(refused, 0)) << refused;
    }
    // Asking for two rifles yields one, because the second is refused as a duplicate weapon type,
    // while armour may repeat.
    InventoryManager::AddRange(Rifle, 2);
    InventoryManager::AddRange(Tunic, 2);
    EXPECT_THAT(OwnedItemIds(), ElementsAre(Pistol, Rifle, Tunic, Tunic));
}

TEST_F(InventoryTest, SortingPutsTheRarestFirstThenGoesBySlotEntityAndLevel) {
    const int tunic = Give(Tunic), twin = Give(Tunic), better = Give(Tunic, 2), cap = Give(Cap);
    const int jerkin = Give(Jerkin), mail = Give(Mail);
    std::vector<int> order;
    for (const auto& [uniqueId, item] : InventoryManager::GetSortedInventoryItems()) order.push_back(uniqueId);
    // Mail and jerkin lead by rarity. Among the rest the slot decides, then the higher level, and
    // the equal tunics keep the order of their ids.
    EXPECT_THAT(order, ElementsAre(mail, jerkin, 1, cap, better, tunic, twin));
}

TEST_F(InventoryTest, ItemsAndSlotsSurviveARestartAndNewIdsFillTheGaps) {
    InventoryManager::AddRange(Tunic, 3);
    const int mail = Give(Mail, 3);
    InventoryEquipmentManager::EquipItem(mail);
    // The tunics hold 2, 3 and 4 and the mail 5, so this opens a gap of two ids.
    InventoryManager::Take({3, 4});
    ApplicationLoader::CallSaveEvent();
    Restart();

    EXPECT_EQ(Worn(Chest), mail);
    EXPECT_EQ(InventoryManager::GetInventoryItemLevel(mail), 3);
    EXPECT_THAT(InventoryManager::GetNewInventoryItems(), IsEmpty());
    // A braced list is evaluated left to right, so the caps are created in the order listed: two
    // fill the gap and the third skips the mail's 5.
    EXPECT_THAT((std::vector{Give(Cap), Give(Cap), Give(Cap)}), ElementsAre(3, 4, 6));
}

TEST_F(InventoryTest, RecordsWithoutTheirMapsReadAsDefaults) {
    SaveLoadDataManager::Save("Inventory", std::string("{}"));
    // One slot map is absent and the other names only the head, yet the pistol must still be worn
    // and the boots must read 0, not fail.
    SaveLoadDataManager::Save("InventoryEqupment", std::string(R"({"InventoryEquipedItemsDva":{"Head":0}})"));
    EXPECT_THAT(OwnedItemIds(), ElementsAre(Pistol));
    EXPECT_EQ(Worn(Weapon), 1);
    EXPECT_EQ(Worn(Boots), 0);
}

TEST_F(InventoryTest, TheStartEquipsItemsOnlyUpToTheFirstWhoseSlotIsFilled) {
    // Equipping walks the items by id and stops at the rifle, whose slot the pistol has filled, so
    // the cap is not reached although the head is free.
    SaveLoadDataManager::Save("Inventory", InventorySave{{{{1, {Pistol}}, {2, {Rifle}}, {3, {Cap}}}}});
    EXPECT_EQ(Worn(Weapon), 1);
    EXPECT_EQ(Worn(Head), 0);
}

TEST_F(InventoryTest, TheWallFollowsWhatIsWornAndItsLevel) {
    const int worn = Give(Tunic), spare = Give(Tunic, 5);
    EXPECT_EQ(WallHealth(), 0) << "no wall yet";
    BindNewWall();
    WorldManager::OnInitialization.Raise();
    // Only the first tunic is worn, since the spare found the chest taken. Its base is 10; level 1
    // makes that 10 + 30 = 40, and the level 5 spare gives 10 + 210 = 220.
    EXPECT_EQ(WallHealth(), 10);

    Stock::Add(StaticIds::Gold, 1);
    InventoryManager::LevelUpItem(worn, GoldPrice(1));
    EXPECT_EQ(WallHealth(), 40);
    InventoryEquipmentManager::EquipItem(spare);
    EXPECT_EQ(WallHealth(), 220);
    // This tunic is no longer worn, so changing its level must not touch the wall.
    InventoryManager::LevelDownItem(worn, {});
    EXPECT_EQ(WallHealth(), 220);
    InventoryEquipmentManager::DequipItem(spare);
    EXPECT_EQ(WallHealth(), 0);
}

TEST_F(InventoryTest, ASlotWhoseItemIsGoneLosesItsBoostWhenItIsValidated) {
    BindNewWall();
    InventoryManager::Take(Give(Tunic));
    EXPECT_EQ(InventoryEquipmentManager::GetInventoryEquipedItems().at(Chest), 0);
    EXPECT_EQ(WallHealth(), 0);

    const int tunic = Give(Tunic);
    // A tunic does not fit the boots. The refused slot must end at 0 without removing the boost
    // that the chest still gives.
    InventoryEquipmentManager::EquipItem(tunic, Boots);
    EXPECT_EQ(InventoryEquipmentManager::GetInventoryEquipedItemsDva().at(InventoryEquipmentSlotType::Boots), 0);
    EXPECT_EQ(WallHealth(), 10) << "it is still worn on the chest";
}

TEST_F(InventoryTest, LevelsArePaidOnlyForAnOwnedItemAndOnlyInFull) {
    const int tunic = Give(Tunic);
    Stock::Add(StaticIds::Gold, 100);
    InventoryManager::LevelUpItem(77, GoldPrice(50));
    InventoryManager::MaxLevelItem(77, GoldPrice(50), 3);
    InventoryManager::LevelDownItem(77, GoldPrice(500));
    // One gold short: the whole price is refused, with no part payment.
    InventoryManager::LevelUpItem(tunic, GoldPrice(101));
    EXPECT_EQ(Gold(), 100);
    EXPECT_THAT(AnalyticsIds(), IsEmpty());

    InventoryManager::MaxLevelItem(tunic, GoldPrice(60), 3);
    EXPECT_EQ(InventoryManager::GetInventoryItemLevel(tunic), 3);
    EXPECT_EQ(Gold(), 40);
    EXPECT_THAT(AnalyticsIds(), ElementsAre("MaxLevelItem:2:3"));
}

TEST_F(InventoryTest, GoldBuysLevelsUpToTheCapAndNoneAboveIt) {
    const struct {
        int level, gold, reached;
    } cases[] = {{0, 49, 0}, {0, 600, 4}, {0, 850, 5}, {2, 99'999, 5}, {5, 99'999, 5}, {7, 99'999, 7}};
    for (const auto& c : cases) {
        // Gold carries over between cases, so only the difference is added.
        Stock::Add(StaticIds::Gold, c.gold - Gold());
        // Four levels cost 500 and the fifth another 350, so 600 gold stops at 4 and 850 reaches
        // 5. An item already above the cap keeps its level.
        EXPECT_EQ(OwnedItem::Find(Give(Tunic, c.level))->AffordableLevel(), c.reached) << c.level << '/' << c.gold;
    }
}

TEST_F(InventoryTest, TheFirstBoostIsTheMainStatAndTheRestStandBesideIt) {
    const OwnedItem tunic = *OwnedItem::Find(Give(Tunic, 2));
    // Base 10 plus 60 for two levels. Flat and percent boosts of one characteristic stay separate
    // entries below.
    EXPECT_EQ(tunic.MainStat(), (ShownStat{1, 70, false}));
    EXPECT_THAT(tunic.SideStats(), ElementsAre(ShownStat{16, 5, false}, ShownStat{16, 20, true}));

    const ShownStat percent = OwnedItem::Find(Give(Cap, 1))->MainStat();
    EXPECT_FLOAT_EQ(percent.amount, 45);
    EXPECT_TRUE(percent.isPercent);
}

}  // namespace
}  // namespace brimhold
