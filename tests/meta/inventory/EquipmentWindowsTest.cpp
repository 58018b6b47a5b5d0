/*
 * Runs the shipped inventory, weapon, merge and reward windows on a small test armoury and checks
 * their lists, sizes, texts and buttons. SetUp adds entities, shows the windows and then
 * initialises the window manager; tests give items, open a window through the manager or by item
 * id, and read the scene by path. Unique ids matter throughout: the starting pistol has 1, and
 * items given later count on from 2. Opening and pressing let half a second run, so that checks
 * meet a settled window.
 */
#include "core/WorldManager.h"
#include "engine/ui/ScrollView.h"
#include "meta/inventory/InventoryLevelUpgradeCost.h"
#include "meta/inventory/bag/BagItemPanel.h"
#include "meta/inventory/bag/InventoryItem.h"
#include "meta/inventory/details/InventoryItemInfoWindow.h"
#include "meta/inventory/views/CharacteristicItem.h"
#include "meta/inventory/views/RarityColors.h"
#include "meta/merge/MergeManager.h"
#include "meta/merge/MergeWindow.h"
#include "meta/merge/RewardItemsWindow.h"
#include "meta/weapons/WeaponItemInfoWindow.h"
#include "support/EquipmentTest.h"
#include "ui/text/TextFormater.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The shipped windows on the test armoury.
class EquipmentWindowsTest : public EquipmentTest {
protected:
    void SetUp() override {
        // Entities go in before the windows are shown. Quest 105 is the one the merge lesson takes
        // its item from, and the four extra resources let the materials page fill more than one
        // row.
        AddEntities(R"(
            105: {Type: Quest, QuestData: {QuestId: 105, Count: 1, QuestEvents: {FirstName: Merge, SecondName: "2"}}}
            QuestManagerData: {QuestsHolders: [{WorldId: 0, Quests: [105]}]}
            1010: {Type: Resource, StockInventoryComponent: {}}
            1011: {Type: Resource, StockInventoryComponent: {}}
            1012: {Type: Resource, StockInventoryComponent: {}}
            1013: {Type: Resource, StockInventoryComponent: {}}
        )");
        std::string windows;
        for (const char* name : {"Inventory", "Weapons", "Merge", "InventoryItemInfo", "ItemLevelDown",
                                 "PersonageCharacteristics", "WeaponItemInfo", "RewardItems"}) {
            // The doubled braces leave a literal pair around each template reference, with the
            // window's name used both as object and as template.
            windows += fmt::format("/{0}: {{from: Windows/{0}}}\n", name);
        }
        Show(windows);
        WindowManager::Initialization();
    }

    void Open(WindowType window) {
        WindowManager::OpenWindow(window);
        RunFor(0.5f);
    }
    void Press(std::string_view path) {
        Tap(path);
        RunFor(0.5f);
    }
    // Goes straight to the window by id and so also reaches items that have no cell in the bag,
    // such as worn ones or those already merged away.
    void Inspect(int uniqueId) {
        WindowManager::GetWindow<InventoryItemInfoWindow>()->OpenWindowData(uniqueId);
        RunFor(0.5f);
    }

    // Parts that a window has switched off are not found, which is why a missing object counts as
    // not shown.
    static bool Shows(std::string_view path) { return bool(Scenes::FindObject(path)); }
    static float Bottom(std::string_view path) { return The<RectTransform>(path)->WorldRect().min.y; }
    static float HeightOf(std::string_view path) { return The<RectTransform>(path)->Height(); }
    /// As it is made, before a grid sizes it.
    float TemplateHeight(std::string_view name) {
        const Ref<SceneObject> copy = Spawn(fmt::format("from: {}", name));
        const float height = RectTransform::Of(*copy->transform).Height();
        Destroy(copy);
        return height;
    }
    static std::string TextOf(std::string_view path) { return The<Text>(path)->text; }
    // Ids come in the order of the cells, so comparisons check the sorting of the page as well as
    // its contents.
    static std::vector<int> Listed(const std::string& page) {
        std::vector<int> uniqueIds;
        for (const auto& cell : Scenes::FindObject("Content/" + page)->GetAllInChildren<InventoryItem>()) {
            uniqueIds.push_back(cell->UniqueId);
        }
        return uniqueIds;
    }
};

TEST_F(EquipmentWindowsTest, TheBagListsWhatIsNotWornAndFollowsEquippingAndMerging) {
    InventoryManager::AddRange(Tunic, 3);
    const int rifle = Give(Rifle);
    Open(WindowType::InventoryWindow);
    // The three tunics have ids 2 to 4, and the first was put on when it came, so the bag holds
    // the other two.
    EXPECT_THAT(Listed("Armour"), ElementsAre(3, 4));
    EXPECT_THAT(Listed("Weapons"), ElementsAre(rifle));

    Press("Item4");
    Press("Equip");
    // Putting on 4 sends 2 back to the bag, ahead of 3.
    EXPECT_THAT(Listed("Armour"), ElementsAre(2, 3));
    Press("BootsSlot");
    EXPECT_THAT(WindowManager::ShownWindows(), ElementsAre(WindowType::InventoryWindow));

    // All three tunics go into the merge, the worn one included, and the result is worn. Nothing
    // is left in the bag, and the id 3 no longer opens a window.
    MergeManager::MergeAll();
    EXPECT_THAT(Listed("Armour"), IsEmpty());
    Inspect(3);
    EXPECT_FALSE(WindowManager::IsWindowOpen(WindowType::InventoryItemInfoWindow));
}

TEST_F(EquipmentWindowsTest, AWindowOpenedTwiceHearsNothingOnceClosed) {
    const int tunic = Give(Tunic);
    Open(WindowType::InventoryWindow);
    // Opening again without closing must not leave a second subscription behind. One close has to
    // end them all; otherwise the tunic taken off below would still be added to the closed
    // window's list.
    Open(WindowType::InventoryWindow);
    Press("Inventory/Close");
    InventoryEquipmentManager::DequipItem(tunic);
    EXPECT_THAT(Listed("Armour"), IsEmpty());
}

TEST_F(EquipmentWindowsTest, AMaterialGainedLaterHasItsTip) {
    Stock::Add(StaticIds::WeaponBlueprint, 1500);
    Open(WindowType::InventoryWindow);
    Press("MaterialsTab");
    Press("Resource1009");
    EXPECT_EQ(TextOf("Resource1009/Cell/Count"), "1.5K");
    EXPECT_EQ(TextOf("Inventory/Tip/Back/Label"), "For weapons");
}

TEST_F(EquipmentWindowsTest, TheBagPagesAreAsTallAsTheirRowsAndMaterialsCountEveryCellMade) {
    struct Case {
        int cells, rows;
    };
    InventoryManager::AddRange(Tunic, 1);  // put on
    // The 5 is the gap that comes with each row of the grid.
    const float cellRow = TemplateHeight("Equipment/BagCell") + 5;
    int given = 0;
    for (const auto& [cells, rows] : {Case{0, 0}, Case{5, 1}, Case{6, 2}}) {  // five to a row
        // Adds only what is missing from the last case, since the items stay between rounds: none,
        // then five, then one more. Six cells at five to a row need two rows.
        InventoryManager::AddRange(Tunic, cells - given);
        given = cells;
        Open(WindowType::InventoryWindow);
        EXPECT_EQ(HeightOf("Pages/Viewport/Content"), rows * cellRow) << cells;
        Press("Inventory/Close");
    }
    Open(WindowType::InventoryWindow);
    Press("WeaponsTab");
    // The only weapon so far is the pistol, and it is worn.
    EXPECT_EQ(HeightOf("Pages/Viewport/Content"), 0);
    Press("Inventory/Close");
    // A player holds one weapon of each type, so the spare ones never fill more than a row.
    Give(Rifle);
    Give(Shotgun);
    Open(WindowType::InventoryWindow);
    EXPECT_EQ(HeightOf("Pages/Viewport/Content"), cellRow);
    Press("Inventory/Close");

    const std::vector<int> materials{1009, 1010, 1011, 1012, 1013};
    const float materialRow = TemplateHeight("Equipment/BagResource");
    given = 0;
    for (const auto& [cells, rows] : {Case{4, 1}, Case{5, 2}}) {  // four to a row
        // The span takes the materials not yet in stock: the first four, then the fifth.
        for (const int material : std::span(materials).subspan(given, cells - given)) Stock::Add(material, 1);
        given = cells;
        Open(WindowType::InventoryWindow);
        Press("MaterialsTab");
        EXPECT_EQ(HeightOf("Pages/Viewport/Content"), rows * materialRow) << cells;
        Press("Inventory/Close");
    }
    // Takes back all but 1009. One cell is left to see, yet the page keeps the height of two rows,
    // because cells once made are kept and counted.
    for (const int material : std::span(materials).subspan(1)) Stock::Take(material, 1);
    Open(WindowType::InventoryWindow);
    EXPECT_FALSE(Shows("Resource1010"));
    EXPECT_EQ(HeightOf("Pages/Viewport/Content"), 2 * materialRow) << "the cells out of use count too";
}

TEST_F(EquipmentWindowsTest, ABagWithTooFewTabsShowsThePagesThatHaveOneAndSaysSo) {
    Give(Rifle);
    // A bag with two pages and a slot for the tab line, which is empty in the second case. The
    // braces around the page templates are doubled because the text goes through fmt.
    constexpr auto Bag = R"(
        Canvas:
        /Bag:
          RectTransform:
          BagItemPanel:
          {}
          /Pages:
            RectTransform:
            /Armour: {{from: Equipment/BagPage, InventoryEquipmentContent: {{itemViewPrefab: "@Equipment/BagCell", emptyHint: Empty}}}}
            /Weapons: {{from: Equipment/BagPage, InventoryWeaponEquipmentContent: {{itemViewPrefab: "@Equipment/BagCell", emptyHint: Empty}}}}
    )";
    for (const auto& [tab, logged] :
         {std::pair{"/Tab: {from: Equipment/BagTab}", "1 tabs for 2 pages"}, std::pair{"", "0 tabs for 2 pages"}}) {
        errors.clear();
        const Ref<SceneObject> bag = Spawn(fmt::format(Bag, tab));
        const Ref<BagItemPanel> panel = bag->GetInChildren<BagItemPanel>();
        panel->Init();
        panel->UpdatePanel();
        panel->OpenCurrentTab();
        // Index 1 has a page but no tab. The click must change nothing, so Armour stays visible,
        // and it must add no second message to the one already logged.
        panel->OnBagTabButtonClick(1);
        RunFor(0.5f);
        EXPECT_EQ(The<CanvasGroup>("Bag/Pages/Armour")->alpha, 1) << logged;
        EXPECT_EQ(The<CanvasGroup>("Bag/Pages/Weapons")->alpha, 0) << logged;
        EXPECT_THAT(errors, ElementsAre(testing::HasSubstr(logged)));
        Destroy(bag);
        // Lets a frame pass after the destruction, so the paths in the next round find the new bag
        // and not the old one.
        Step();
    }
}

TEST_F(EquipmentWindowsTest, TheStatRowsAreMadeOnceAndReadZeroWithoutAWall) {
    // Raised twice on purpose: a handler that made its rows each time would leave four instead of
    // two.
    WorldManager::OnInitialization.Raise();
    WorldManager::OnInitialization.Raise();
    Open(WindowType::PersonageStatDetailsWindow);
    EXPECT_EQ(Scenes::FindObject("PersonageCharacteristics")->GetAllInChildren<CharacteristicItem>().size(), 2);
    EXPECT_EQ(TextOf("Stats/Stat/Count"), "0");
    EXPECT_EQ(HeightOf("PersonageCharacteristics/Frame/Stats"), 124) << "a line of two rows of 120, and 4";
}

TEST_F(EquipmentWindowsTest, AnItemsWindowKeepsNothingOfTheItemBefore) {
    Inspect(Give(Plate, 1));
    EXPECT_EQ(TextOf("InventoryItemInfo/Frame/Body/Top/MainStat/Count"), "+40");
    EXPECT_EQ(TextOf("Grid/Second/Count"), "+20%");
    EXPECT_EQ(TextOf("InventoryItemInfo/Frame/Body/Perks/Uncommon/Label"), "Faster");
    EXPECT_EQ(TextOf("Spell/Cooldown/Label"), "2.5");

    // The cap has no second stat, no perk and no spell, so each row filled for the plate has to be
    // hidden again.
    Inspect(Give(Cap));
    for (const char* row : {"Grid/Second", "InventoryItemInfo/Frame/Body/Perks/Uncommon", "Frame/Spell"}) {
        EXPECT_FALSE(Shows(row)) << row;
    }
}

TEST_F(EquipmentWindowsTest, AnItemsWindowGrowsByALineForEveryTwoSideStatsAndForItsSpell) {
    // A line of side stats takes 170 and a spell 210, and the frame is 1090 plus their sum: 1090 +
    // 170 + 210 = 1470 for the plate. The perks start at -250 and drop by 170 a line, so the
    // crown's two lines put them at -590. A spell below side stats moves them only 110 further,
    // from the tunic's -420 to the plate's -530; without side stats, as with the hood, it does not
    // move them.
    struct Case {
        Item item;
        float stats, back, perksY;
    };
    for (const auto& [item, stats, back, perksY] : {
             Case{Cap, 0, 1090, -250},        // its one percentage is the main stat
             Case{Hood, 210, 1300, -250},     // the same and a spell, which the perks need not make way for
             Case{Tunic, 170, 1260, -420},    // 10 stands apart, 5 and 20% beside each other
             Case{Crown, 340, 1430, -590},    // 30%, 5 and 20% beside 10, the last of them on a line of its own
             Case{Plate, 380, 1470, -530},    // the same as the tunic and a spell, which reaches up beside the perks
             Case{Rifle, 0, 1090, -250},      // only its damage
             Case{Shotgun, 170, 1260, -420},  // 10 stands apart, and its damage takes a place as a side stat would
         }) {
        Inspect(Give(item));
        EXPECT_EQ(The<RectTransform>("InventoryItemInfo/Frame")->Height(), back) << item;
        for (const char* part : {"Body/Stats", "Stats/Back", "Stats/Grid"}) {
            EXPECT_EQ(The<RectTransform>(part)->Size(), Vec2(800, stats)) << item << part;
        }
        EXPECT_EQ(The<RectTransform>("Body/Perks")->AnchoredPosition(), Vec2(413, perksY)) << item;
        Press("InventoryItemInfo/Frame/Close");
    }
}

TEST_F(EquipmentWindowsTest, ASideStatBeyondTheLinesOfTheStatsHidesWhollyUnderThePerks) {
    // A first stat that is only a percentage shows once more among the side stats, in a line that the window does not
    // count; the perks must cover it, while the counted lines stand clear of them.
    const auto top = [](std::string_view path) { return The<RectTransform>(path)->WorldRect().max.y; };
    Inspect(Give(Cap));
    Step();
    ASSERT_TRUE(Shows("Grid/First"));
    // World y grows upwards, so a row is covered when its top is no higher than that of the perks,
    // and stands clear when its bottom is above it.
    EXPECT_LE(top("Grid/First"), top("Body/Perks"));
    Press("InventoryItemInfo/Frame/Close");

    Inspect(Give(Tunic));
    Step();
    EXPECT_GT(Bottom("Grid/Second"), top("Body/Perks"));
    EXPECT_GT(Bottom("Stats/Back"), top("Body/Perks"));
}

TEST_F(EquipmentWindowsTest, ALevelThatTheStockCannotPayIsRefusedWithABump) {
    const int tunic = Give(Tunic, 1);
    Inspect(tunic);
    EXPECT_EQ(The<Image>("Levels/LevelUp")->sprite.Name(), "Kit/ButtonGrey");
    // Tap and three frames, not Press: the scale has to be read during the bump, and half a second
    // could see it back at 1.
    Tap("Levels/LevelUp");
    Step(3);
    EXPECT_NE(The<RectTransform>("Top/MainStat/Count")->LocalScale(), Vec3(1));
    EXPECT_NE(The<RectTransform>("Top/Item/Level")->LocalScale(), Vec3(1));
    EXPECT_EQ(InventoryManager::GetInventoryItemLevel(tunic), 1);
}

TEST_F(EquipmentWindowsTest, AtTheHighestLevelThePriceOfOneMoreStandsUnderSpentButtons) {
    // Plenty of gold, so the grey buttons come from the level and not from an empty purse.
    Stock::Add(StaticIds::Gold, 99'999);
    Inspect(Give(Tunic, 5));
    EXPECT_EQ(TextOf("Levels/LevelUp/Price/Label"),
              TextFormater::CountTextToThousand(InventoryLevelUpgradeCost::GetItemUpgradeCost(5).Cost[0].Count));
    for (const char* button : {"Levels/LevelUp", "Levels/MaxLevel"}) {
        EXPECT_EQ(The<Image>(button)->sprite.Name(), "Kit/ButtonGrey") << button;
    }
    // Levels are stored from 0 and shown from 1, so the stored 5 reads as 6.
    EXPECT_EQ(TextOf("Top/Item/Level"), "lv.6");
}

TEST_F(EquipmentWindowsTest, AStatShowsTwoDecimalsAtMostAndOneSignAtMost) {
    Inspect(Give(Tunic));
    const Ref<CharacteristicItem> row = The<CharacteristicItem>("Grid/First");
    struct Case {
        float count;
        bool percent, plus;
        const char* shown;
    };
    // The plus is asked for but gives way to a minus, and -0.001 rounds to zero without keeping
    // its sign. The last value is not a rounding of the text: floats of that size lie 8 apart, and
    // 123456792 is the nearest to 123456789.
    for (const auto& [count, percent, plus, shown] : {
             Case{10, false, true, "+10"},
             Case{2.5f, true, true, "+2.5%"},
             Case{0.125f, false, false, "0.13"},
             Case{-30, true, true, "-30%"},
             Case{-0.001f, false, true, "+0"},
             Case{123'456'789.0f, false, false, "123456792"},
         }) {
        row->UpdateItem(1, "Health", count, {}, percent, plus);
        EXPECT_EQ(TextOf("Grid/First/Count"), shown) << count;
    }
}

TEST_F(EquipmentWindowsTest, AWeaponsWindowKeepsNothingOfTheWeaponBefore) {
    const Ref<WeaponItemInfoWindow> window = WindowManager::GetWindow<WeaponItemInfoWindow>();
    window->OpenWindowData(1, false);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(The<Image>("Bars/First/Bar/Fill")->fill, 0.4f);
    EXPECT_EQ(The<Image>("Bars/Second/Bar/Fill")->fill, 1) << "a stat without a maximum";

    const int rifle = Give(Rifle);
    // Opened over the pistol's data without closing first, so the bars and perk filled for the
    // pistol must be hidden here and not by a close.
    window->OpenWindowData(rifle, true);
    EXPECT_FALSE(Shows("Bars/First"));
    EXPECT_FALSE(Shows("WeaponItemInfo/Frame/Perks/Uncommon"));
    Step();
    Press("WeaponItemInfo/Frame/Equip");
    EXPECT_EQ(Worn(EquipmentType::Weapon), rifle);
}

TEST_F(EquipmentWindowsTest, NoButtonLevelsAnItemThatIsAboveItsCap) {
    Stock::Add(StaticIds::Gold, 99'999);
    // Puts the pistol at level 7, above the cap, as the tunic is further down. The gold would pay
    // for a level, so an unchanged sum shows that none of the three buttons charged anything.
    InventoryManager::MaxLevelItem(1, {}, 7);
    Open(WindowType::WeaponsWindow);
    Press("Pistol/LevelUp");
    Inspect(Give(Tunic, 7));
    Press("Levels/LevelUp");
    Press("MaxLevel");
    EXPECT_EQ(Gold(), 99'999);
}

TEST_F(EquipmentWindowsTest, AWeaponThatCannotBecomeItsTargetKeepsItsBlueprints) {
    Stock::Add(StaticIds::WeaponBlueprint, 100);
    Give(Rifle);
    Open(WindowType::WeaponsWindow);
    // A type already owned has no locked row; the sniper, not yet found, has one.
    EXPECT_FALSE(Shows("LockedRifle"));
    EXPECT_TRUE(Shows("LockedSniper"));

    Press("Pistol/RarityUp");
    EXPECT_THAT(AnalyticsIds(), ElementsAre("WeaponUpgrade:190:Uncommon"));
    // The first press made the fine pistol for 4 blueprints. This one finds no target it may
    // become, so the count stays at 96 and the weapon as it is.
    Press("Pistol/RarityUp");
    EXPECT_THAT(OwnedItemIds(), ElementsAre(FinePistol, Rifle));
    EXPECT_EQ(Stock::GetCount(StaticIds::WeaponBlueprint), 96);
}

TEST_F(EquipmentWindowsTest, TheWeaponListEndsWithItsLastRowWhateverIsLocked) {
    Give(Rifle);
    Open(WindowType::WeaponsWindow);
    // Owned and locked weapons take rows of the same height, four in all: 4 * 438 = 1752. The last
    // row then ends 9 above the bottom of the content.
    EXPECT_EQ(The<RectTransform>("Weapons/Content/List/Viewport/Content")->Height(), 4 * 438);
    EXPECT_FLOAT_EQ(Bottom("LockedShotgun") - Bottom("Weapons/Content/List/Viewport/Content"), 9);
}

TEST_F(EquipmentWindowsTest, ALockedRowLocksUncommonToLegendaryAndLeavesFurtherCellsOut) {
    // Adds two badges beyond those in the template, to show that a row with more cells than it has
    // rarities to lock hides the rest.
    Show(R"(
/Locked:
  from: Equipment/LockedWeaponRow
  WeaponUpgradeItemClose: {weaponType: Sniper}
  /Perks/Epic: {from: Equipment/PerkBadge}
  /Perks/Beyond: {from: Equipment/PerkBadge}
)");
    for (const RarityType rarity : {RarityType::Uncommon, RarityType::Legendary}) {
        const std::string cell = fmt::format("Locked/Perks/{}", EnumName(rarity));
        EXPECT_EQ(The<Image>(cell + "/Icon")->color, RarityColors::Of(rarity).border) << cell;
        EXPECT_FALSE(The<Image>(cell + "/Disc")->IsEnabled()) << cell;
    }
    EXPECT_FALSE(Shows("Locked/Perks/Epic"));
    EXPECT_FALSE(Shows("Locked/Perks/Beyond"));
    EXPECT_EQ(TextOf("Locked/Notice/Label"), "Find one in battle");
}

/// With a third type of weapon.
class WeaponSwitchTest : public EquipmentWindowsTest {
protected:
    static constexpr int Sniper = 196;

    // The sniper copies entity 191 and changes only its weapon type. The constructor runs before
    // SetUp, so the entity exists when the windows are shown.
    WeaponSwitchTest() { AddEntities("196: {from: 191, WeaponTypeDataComponent: {WeaponType: Sniper}}"); }
};

TEST_F(WeaponSwitchTest, ItUnfoldsLeftByACellForEachWeaponFromTheSameEnd) {
    Spawn("from: Equipment/WeaponsPanel");
    WorldManager::OnAfterAllInitialization.Raise();
    // Unfolds the row, notes its position and its right edge, and folds it again so that the next
    // call starts from the same state.
    const auto unfold = [&] {
        Press("Place/Weapon");
        const Ref<RectTransform> row = The<RectTransform>("Place/Row");
        const std::pair placed{row->AnchoredPosition().x, row->WorldRect().max.x};
        Press("Place/Row/Fold");
        return placed;
    };
    const auto [alone, end] = unfold();
    EXPECT_EQ(alone, 125);

    Give(Rifle);
    Give(Sniper);
    // Two more weapons move the row by 360, from 125 to -235, which is 180 for each cell. The
    // right edge must stay where it was with one weapon.
    EXPECT_EQ(unfold(), std::pair(-235.0f, end));
}

TEST_F(EquipmentWindowsTest, APickLocksWhatCannotJoinItUntilItIsPutBack) {
    // The tunics are 2 and 3, and the first of them is worn; the merge window lists it all the
    // same.
    InventoryManager::AddRange(Tunic, 2);
    const int cap = Give(Cap), mail = Give(Mail), jerkin = Give(Jerkin);
    const auto pick = [](int uniqueId) { return fmt::format("Pick{}", uniqueId); };
    Open(WindowType::MergeWindow);
    EXPECT_FALSE(Shows(pick(1))) << "a weapon";
    EXPECT_FALSE(Shows(pick(jerkin))) << "it becomes nothing";
    EXPECT_EQ(HeightOf("Grid/Viewport/Content"), TemplateHeight("Equipment/MergeCell") + 5)
        << "four cells in a row of five";

    // The picked tunic leaves the grid for the first slot. Its twin can still join it, while the
    // cap and the mail stop taking input.
    Press(pick(2));
    EXPECT_FALSE(Shows(pick(2)));
    EXPECT_TRUE(The<Button>(pick(3))->TakesInput());
    for (const int other : {cap, mail}) EXPECT_FALSE(The<Button>(pick(other))->TakesInput()) << other;

    // Pressing the filled slot puts the tunic back and frees the other cells.
    Press("FirstPick");
    EXPECT_TRUE(Shows(pick(2)));
    EXPECT_TRUE(The<Button>(pick(cap))->TakesInput());
}

TEST_F(EquipmentWindowsTest, TheMergeLessonOffersThreeOfTheQuestsItemAndEndsWithTheMerge) {
    InventoryManager::AddRange(Tunic, 4);
    Open(WindowType::MergeWindow);
    WindowManager::GetWindow<MergeWindow>()->OpenWindowTutorial();
    RunFor(0.5f);
    EXPECT_GT(The<CanvasGroup>("Pick4/Glow")->alpha, 0);
    // The tunics are 2 to 5 and a merge takes three, so the lesson offers 2 to 4 and holds back
    // the fourth one.
    EXPECT_FALSE(The<Button>("Pick5")->TakesInput());

    // Plays the lesson through, merge and collection included, then picks 5 and puts it back. Its
    // cell must not glow again, which it would if the lesson were still running.
    for (const char* button : {"Pick2", "Pick3", "Pick4", "Content/Merge", "Collect", "Pick5", "FirstPick"})
        Press(button);
    EXPECT_EQ(The<CanvasGroup>("Pick5/Glow")->alpha, 0);
}

TEST_F(EquipmentWindowsTest, TheRewardSumsRefundsOfAnyLengthAndScrollsOnlyWhenItMust) {
    const Ref<RewardItemsWindow> window = WindowManager::GetWindow<RewardItemsWindow>();
    // At four to a row, 13 results need a fourth row and make the list scroll, while 12 fill three
    // rows and hold it still.
    std::vector<MergedData> results(13);
    for (MergedData& result : results) result.NewUniqueId = Give(Tunic);
    results[1].RefaundCostData.AddCount(StaticIds::Gold, 150);
    results[5].RefaundCostData.AddCount(StaticIds::Gold, 350);
    window->OpenWindowData(results);
    // Refunds of 150 and 350 from two different results are added into one line.
    EXPECT_EQ(TextOf("Refund/Gold/Count"), "500");
    EXPECT_EQ(The<ScrollView>("RewardItems/Items")->edges, ScrollView::Edges::Elastic);
    const float row = TemplateHeight("Equipment/RewardItem") + 5;
    EXPECT_EQ(HeightOf("Items/Viewport/Content"), 4 * row) << "four to a row";

    window->OpenWindowData(std::vector(results.begin(), results.begin() + 12));
    EXPECT_EQ(The<ScrollView>("RewardItems/Items")->edges, ScrollView::Edges::Clamped);
    EXPECT_EQ(HeightOf("Items/Viewport/Content"), 3 * row);

    // The single result has no refund and follows a list of twelve, so both the refund line and
    // the eleven spare cells must go.
    window->OpenWindowData(results[0]);
    EXPECT_FALSE(Shows("Refund"));
    EXPECT_EQ(window->object->GetAllInChildren<EquipmentItem>().size(), 1);
    EXPECT_EQ(The<ScrollView>("RewardItems/Items")->edges, ScrollView::Edges::Clamped);
}

}  // namespace
}  // namespace brimhold
