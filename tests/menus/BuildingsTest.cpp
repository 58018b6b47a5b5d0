/*
 * Checks the buildings page and the upgrade window behind its cards against the stock and the
 * upgrade levels. Tests set levels and amounts directly, tap the real controls, then compare
 * stored levels, remaining stock and shown text. The barracks' first purchase, at 180 gold and 17
 * banners, also serves as the edge at which the notification dots light.
 */
#include "engine/base/DeveloperMode.h"
#include "engine/ui/Image.h"
#include "support/MenuTest.h"

namespace brimhold {

namespace {

class BuildingsTest : public MenuTest {
protected:
    // Adds the difference, negative if need be, so the stock ends at exactly these amounts
    // whatever it held.
    static void Hold(int gold, int banners) {
        Stock::Add(StaticIds::Gold, gold - Stock::GetCount(StaticIds::Gold));
        Stock::Add(Banner, banners - Stock::GetCount(Banner));
    }
    void OpenBarracks() {
        Tap("BuildingsTab");
        Tap("Card1/Face");
    }
    static bool IsLit(std::string_view dot) { return The<Image>(dot)->IsEnabled(); }
};

TEST_F(BuildingsTest, BuyingALevelTakesItsPriceAndRefreshesEverySlot) {
    Upgrades::SetLevel(Barracks, 1, 1);
    Hold(300, 30);
    OpenBarracks();
    EXPECT_EQ(TextOf("Slot1/Stats/Power"), "0\n<color=#00FF00>(+40)</color>");
    // Slot2's next level costs 290: within reach of 300 gold, but not of the 120 left after Slot1
    // takes 180. A purchase in one slot must therefore redraw the others.
    EXPECT_TRUE(IsLit("Slot2/Buy/Dot"));

    Tap("Slot1/Buy");
    EXPECT_EQ(Upgrades::GetLevel(Barracks, 0), 2);
    EXPECT_EQ(Stock::GetCount(StaticIds::Gold), 120);
    EXPECT_EQ(Stock::GetCount(Banner), 13);
    EXPECT_EQ(TextOf("Slot1/Stats/Level"), "Lv.2");
    EXPECT_EQ(TextOf("Slot2/Buy/Gold/Label"), "<color=#FF4E4E>290</color>");
    EXPECT_FALSE(IsLit("Slot2/Buy/Dot"));
    RunFor(1.1f);
    EXPECT_EQ(TextOf("Building/Power/Label"), "140");
}

TEST_F(BuildingsTest, ALevelThatIsMaxedLockedOrTooDearIsNotSold) {
    Upgrades::SetLevel(Barracks, 0, 3);
    Upgrades::SetLevel(Barracks, 2, 1);
    Hold(399, 100);
    OpenBarracks();
    // Slot1 is at its top level, Slot2 is locked and Slot3 costs too much. Gold is not what stops
    // Slot2, since 399 covers its 220.
    for (const char* button : {"Slot1/Buy", "Slot2/Buy", "Slot3/Buy"}) Tap(button);
    EXPECT_THAT(Upgrades::GetLevels(Barracks), testing::ElementsAre(3, 0, 1));
    EXPECT_EQ(Stock::GetCount(StaticIds::Gold), 399);

    EXPECT_EQ(TextOf("Slot1/Stats/Power"), "80");
    EXPECT_TRUE(Scenes::FindObject("Slot1/Buy/Max"));
    EXPECT_FALSE(Scenes::FindObject("Slot1/Buy/Gold"));
    EXPECT_TRUE(The<ShowableComponent>("Slot2/Stats/Lock")->IsShow());
    EXPECT_EQ(TextOf("Slot2/Buy/Gold/Label"), "220");
}

TEST_F(BuildingsTest, ADeveloperUnlocksASlotWithShiftForWhateverTheStockHolds) {
    DeveloperMode::Set(true);
    Hold(10, 0);
    OpenBarracks();
    Input::QueueKey(Key::Shift, true);
    Tap("Slot2/Buy");
    EXPECT_EQ(Upgrades::GetLevel(Barracks, 1), 1);
    // The price takes the 10 gold there is and stops at 0.
    EXPECT_EQ(Stock::GetCount(StaticIds::Gold), 0);
    EXPECT_FALSE(The<ShowableComponent>("Slot2/Stats/Lock")->IsShow());
}

TEST_F(BuildingsTest, TheArrowsStepThroughTheOpenBuildings) {
    OpenBarracks();
    Tap("Pager/Right");
    // Only two buildings are open, so this second tap meets the end and stays on the tower;
    // wrapping round would show the barracks.
    Tap("Pager/Right");
    EXPECT_EQ(TextOf("Upgrades/Title/Label"), "Tower");
    Tap("Pager/Left");
    EXPECT_EQ(TextOf("Upgrades/Title/Label"), "Barracks");
}

TEST_F(BuildingsTest, ANewBuildingTakesTheFirstUnusedCard) {
    // Its record now stands before the lodge's, which opens first.
    Upgrades::IsOpen(Cannon);
    // Opening the window on each turn lets the lodge take Card3 before the cannon is open.
    for (const int building : {Lodge, Cannon}) {
        Upgrades::OpenBuilding(building);
        WindowManager::OpenWindow(WindowType::BuildingsWindow);
    }
    EXPECT_EQ(TextOf("Card3/Face/Name"), "Lodge");
    EXPECT_EQ(TextOf("Card4/Face/Name"), "Cannon");
    EXPECT_EQ(TextOf("Heading/Count"), "4/20");
    EXPECT_FALSE(Scenes::FindObject("Card5/Face"));
}

TEST_F(BuildingsTest, TheTabsDotMarksNewsUntilSeenAndUpgradesWhileAffordable) {
    const char* const dot = "BuildingsTab/Icon/Dot";
    EXPECT_FALSE(IsLit(dot));
    Upgrades::OpenBuilding(Cannon);
    EXPECT_TRUE(IsLit(dot));
    Tap("BuildingsTab");
    EXPECT_FALSE(IsLit(dot));

    Tap("BattleTab");
    Hold(180, 17);
    EXPECT_TRUE(IsLit(dot));
    Tap("BuildingsTab");
    EXPECT_TRUE(IsLit(dot));
    EXPECT_TRUE(IsLit("Card1/Face/Dot"));
    EXPECT_FALSE(IsLit("Card2/Face/Dot"));

    // One gold short of the price that lit the dot above.
    Hold(179, 17);
    Tap("BattleTab");
    EXPECT_FALSE(IsLit(dot));
}

}  // namespace

}  // namespace brimhold
