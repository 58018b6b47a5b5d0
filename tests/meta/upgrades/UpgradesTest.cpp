/*
 * Checks how the levels of a characteristic turn into a bonus and a price, and how bought levels
 * reach stats, stock, quests and the upgrade window. The fixture loads one small set of entities,
 * and the expected numbers follow from it. Some tests compute on a copy of the loaded upgrade
 * data; others buy through UpgradesManager or by tapping the window's buttons and then read labels
 * and stock.
 */
#include "battle/units/stats/Characteristics.h"
#include "core/ApplicationLoader.h"
#include "data/entities/EntitiesDataManager.h"
#include "engine/base/DeveloperMode.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "meta/quests/QuestManager.h"
#include "meta/upgrades/PlayerUpgradeManageData.h"
#include "meta/upgrades/UpgradesManager.h"
#include "services/stock/Stock.h"
#include "support/WindowTest.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {
namespace {

using Price = OrderedMap<int, int>;

class UpgradesTest : public WindowTest {
protected:
    UpgradesTest() {
        // Rows 3 and 11 take what they don't set themselves from row 1. Characteristic 11 has no
        // DefaultValueByLevel, so its levels cost something but add nothing, and its main
        // resource, 429, is also the second resource of the first tier.
        AddEntities(R"(
1: {Name: Health, Description: Takes more hits, Sprite: Kit/Star, CharacteristicInfo: {}}
3: {from: 1, Name: Power, CharacteristicInfo: {IsPercent: true}}
11: {from: 1, Name: Attack Speed}
7: {Sprite: Kit/Star}
429: {from: 7}
430: {from: 7}
431: {from: 7}
300: {CharacteristicBoostList: {MaxHealth: 500}}
112: {QuestData: {QuestId: 112, Count: 9, QuestEvents: {FirstName: PlayerUpgrade, SecondName: 3, EventName: Upgrade}}}
QuestManagerData: {QuestsHolders: [{Quests: [112]}]}
PlayerUpgradeManageData:
  CharacteristicsData:
    - CharacteristicID: 1
      ResourceType: 7
      DefaultValueByLevel: 10
      DefaultCostByLevel: 100
      Overrides: [{FromLevel: 5, ValueByLevel: 20, CostByLevel: 300}]
    - {CharacteristicID: 3, ResourceType: 7, MaxLevel: 2, DefaultValueByLevel: 6.25, DefaultCostByLevel: 1}
    - {CharacteristicID: 11, ResourceType: 429, DefaultCostByLevel: 1}
  additionalResourceData:
    StartFromLevel: 5
    EveryLevelPeriodCostAdditional: 5
    CostMultiplierPerPeriodInTier: 1.5
    DefaultCostCount: 2
    NeedResourceOnlevel: [[0, 429], [20, 430]]
)");
    }

    // Returns a copy, so a test can change rows and multipliers without touching the data the
    // manager holds.
    static PlayerUpgradeManageData Data() { return *EntitiesDataManager::GetManagerData<PlayerUpgradeManageData>(); }

    void OpenWindow() {
        // The window is built and registered once per scene; a second call in the same test
        // reopens it instead of adding another.
        if (!Scenes::FindObject("Window")) {
            Show("/Window: {from: Windows/PlayerUpgrade}");
            WindowManager::Initialization();
        }
        WindowManager::OpenWindow(WindowType::PersonageUpgradeWindow);
        RunFor(0.3f);
    }
    static std::string TextOf(std::string_view path) { return The<Text>(path)->text; }
    static float ListHeight() { return The<RectTransform>("Viewport/Content")->Height(); }
    static float Bottom(std::string_view path) { return The<RectTransform>(path)->WorldRect().min.y; }
};

// Both sums grow range by range. Level 7 of characteristic 1 has five levels at 10 and two at 20,
// so 50 + 40 = 90, and costs 500 + 2 * 300 = 1100. The second price is there at 5, 10, 20 and 25
// but not at 3 or 7, and starts again from 2 when level 20 switches to resource 430. For
// characteristic 11 both prices are in 429 and merge: 5 + 2 = 7. An unknown id gives zero and an
// empty price.
TEST_F(UpgradesTest, BonusesAndPricesGrowAlongTheirRangesAndTiers) {
    const struct {
        int id, level;
        float value;
        Price price;
    } cases[] = {
        {1, 3, 30, {{7, 300}}},
        {1, 5, 50, {{7, 500}, {429, 2}}},
        {1, 7, 90, {{7, 1100}}},
        {1, 10, 150, {{7, 2000}, {429, 4}}},
        {1, 20, 350, {{7, 5000}, {430, 2}}},
        {1, 25, 450, {{7, 6500}, {430, 4}}},
        {11, 5, 0, {{429, 7}}},
        {99, 5, 0, {}},
    };
    for (const auto& c : cases) {
        const auto [value, price] = Data().GetData(c.id, c.level);
        EXPECT_EQ(value, c.value) << c.id << '/' << c.level;
        EXPECT_EQ(price.ToDictionary(), c.price) << c.id << '/' << c.level;
    }
}

// The row's and the global multipliers combine: 50 * 2 * 3 = 300 for the bonus, and 500 * 1.5 *
// 0.125 = 93.75 for the price, rounded up to 94. The 2 of resource 429 stays as it is.
TEST_F(UpgradesTest, MultipliersRoundPricesUpAndLeaveTheSecondPriceAlone) {
    PlayerUpgradeManageData data = Data();
    PlayerUpgradeValueData& row = data.CharacteristicsData[0];
    row.CustomMultiplier = true;
    row.CostMultiplier = 1.5f;
    row.BoostMultiplier = 2;
    data.AllCostMultiplier = 0.125f;
    data.AllBoostMultiplier = 3;
    EXPECT_EQ(data.GetData(1, 5).value, 300);
    EXPECT_EQ(data.GetData(1, 5).price.ToDictionary(), (Price{{7, 94}, {429, 2}}));
}

// At this level the main price is about 300 * 100,000,000, far beyond an int, and must stop at the
// largest int instead of wrapping. The empty override replaces the shared second-price settings,
// so resource 430 doesn't appear.
TEST_F(UpgradesTest, AHugePriceSaturatesAndABrokenSecondPriceIsLeftOut) {
    PlayerUpgradeManageData data = Data();
    data.CharacteristicsData[0].OverrideAdditionalResourceData.emplace();
    EXPECT_EQ(data.GetData(1, 100'000'000).price.ToDictionary(), (Price{{7, std::numeric_limits<int>::max()}}));
}

// The override starts at level 5, above the cap of 3. It must count as zero levels, not as a
// negative number of them, which leaves the five default levels: 50 and 500.
TEST_F(UpgradesTest, ARangeThatStartsBeyondTheCapAddsNothing) {
    PlayerUpgradeManageData data = Data();
    data.CharacteristicsData[0].MaxLevel = 3;
    EXPECT_EQ(data.GetData(1, 7).value, 50);
    EXPECT_EQ(data.GetData(1, 7).price.ToDictionary(), (Price{{7, 500}}));
}

// The wall has 500 health of its own, and two levels add 10 each, so 520. The first wall is
// spawned before the purchase and must follow it; the second is spawned after the restart and must
// pick up the saved levels.
TEST_F(UpgradesTest, BoughtLevelsReachTheirHolderAtOnceAndAfterARestart) {
    const auto spawnWall = [&] {
        const Ref<SceneObject> wall = Spawn("IDComponent: {ID: 300}\nCharacteristics:\nPlayerUpgrades:");
        Step();
        return wall->Get<Characteristics>();
    };
    const Ref<Characteristics> wall = spawnWall();
    UpgradesManager::UpgradeToNextLevel(1);
    UpgradesManager::UpgradeToNextLevel(1);
    EXPECT_EQ(wall->GetCharacteristic(1), 520);

    // Levels survive the restart only if a save pass runs first.
    ApplicationLoader::CallSaveEvent();
    Restart();
    EXPECT_EQ(spawnWall()->GetCharacteristic(1), 520);
}

TEST_F(UpgradesTest, TheWindowSellsALevelOnlyForItsWholePrice) {
    // Four levels are granted directly, so the next one is level 5, the first with a second price:
    // 500 of resource 7 and 2 of 429. With no 429 in stock that part is red and the tap must take
    // nothing.
    for (int level = 0; level < 4; ++level) UpgradesManager::UpgradeToNextLevel(1);
    Stock::Add(7, 600);
    OpenWindow();
    EXPECT_EQ(TextOf("Upgrade1/Buy/Prices/Second/Label"), "<color=#FF4E4E>2</color>");
    Tap("Upgrade1/Buy");
    EXPECT_EQ(UpgradesManager::GetLevel(1), 4);

    Stock::Add(429, 3);
    EXPECT_EQ(TextOf("Upgrade1/Buy/Prices/Second/Label"), "2");
    Tap("Upgrade1/Buy");
    // 600 - 500 leaves 100 of resource 7, and 3 - 2 leaves 1 of resource 429. The row then offers
    // level 6, which has no second price.
    EXPECT_EQ(Stock::GetCount(7), 100);
    EXPECT_EQ(TextOf("Bronze/Label"), "1");
    EXPECT_EQ(TextOf("Upgrade1/Stat/Count"), "Lv.6");
    EXPECT_EQ(TextOf("Upgrade1/Value"), "50 > <color=#0AA300>70</color>");
    EXPECT_FALSE(Scenes::FindObject("Upgrade1/Buy/Prices/Second"));

    // Level 6 costs 800 and just 100 is left, so this purchase goes through only because developer
    // mode is on and Shift is held.
    DeveloperMode::Set(true);
    Input::QueueKey(Key::Shift, true);
    Tap("Upgrade1/Buy");
    EXPECT_EQ(UpgradesManager::GetLevel(1), 6);
}

TEST_F(UpgradesTest, ARowAtItsCapShowsNoPriceAndTakesNothing) {
    Stock::Add(7, 10);
    OpenWindow();
    // 6.25 is shown with one decimal, as 6.2.
    EXPECT_EQ(TextOf("Upgrade3/Value"), "0% > <color=#0AA300>6.2%</color>");
    EXPECT_FALSE(The<Text>("Upgrade3/Buy/Label")->IsEnabled());
    // The two levels cost 1 and 2, which leaves 7 of 10. The third tap meets the cap of 2 and must
    // be free of charge.
    for (int tap = 0; tap < 3; ++tap) Tap("Upgrade3/Buy");
    EXPECT_EQ(Stock::GetCount(7), 7);
    EXPECT_EQ(TextOf("Upgrade3/Value"), "12.5%");
    EXPECT_TRUE(The<Text>("Upgrade3/Buy/Label")->IsEnabled());
    EXPECT_FALSE(Scenes::FindObject("Upgrade3/Buy/Prices/First"));
}

TEST_F(UpgradesTest, TheQuestLightsItsRowAndItsCompletionRevealsAnother) {
    OpenWindow();
    EXPECT_GT(The<CanvasGroup>("Upgrade3/Glow")->alpha, 0);
    EXPECT_EQ(The<CanvasGroup>("Upgrade1/Glow")->alpha, 0);
    EXPECT_FALSE(Scenes::FindObject("Upgrade11"));
    EXPECT_EQ(ListHeight(), 400);

    // The quest asks for upgrades of characteristic 3, so buying one puts out that row's glow.
    UpgradesManager::UpgradeToNextLevel(3);
    Step();
    EXPECT_EQ(The<CanvasGroup>("Upgrade3/Glow")->alpha, 0);

    QuestManager::CompleteQuest();
    OpenWindow();
    EXPECT_TRUE(Scenes::FindObject("Upgrade11"));
    // Two rows took 400, so the revealed third one adds another 200.
    EXPECT_EQ(ListHeight(), 600);
    EXPECT_FLOAT_EQ(Bottom("Upgrade11") - Bottom("Viewport/Content"), 9) << "the last row ends the list";
}

TEST_F(UpgradesTest, AWindowOpenedTwiceGivesTipsAndStopsListeningAfterOneTapOutside) {
    OpenWindow();
    // Opening again must not subscribe the window a second time: a leftover subscription would
    // turn the Bronze label to 5 after the window has closed.
    OpenWindow();
    Tap("Upgrade1/Stat");
    EXPECT_EQ(TextOf("Tip/Back/Label"), "Takes more hits");

    TapAt({10, 10});
    EXPECT_FALSE(WindowManager::IsSomeWindowOpen());
    Stock::Add(429, 5);
    EXPECT_EQ(TextOf("Bronze/Label"), "0");
}

}  // namespace
}  // namespace brimhold
