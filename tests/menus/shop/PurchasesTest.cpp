/*
 * Sells small, made-up product lists through the real shop window and checks what a purchase
 * takes, grants, records and reports. Sell launches with the products on one section, adds 100
 * gems and opens the shop; Buy presses the product's button and accepts the question. Because the
 * gem stock starts from a known number, expected balances follow by plain arithmetic. Restarting
 * between purchases shows what was saved.
 */
#include "menus/shop/ShopWindowManager.h"
#include "menus/shop/window/ShopWindow.h"
#include "meta/inventory/InventoryManager.h"
#include "save/SaveLoadDataManager.h"
#include "support/ShopTest.h"
#include "support/TestAds.h"

namespace brimhold {
namespace {

using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

// Stands for a saved shop record that has purchases but no claims. Its one field carries the name
// under which the purchases are looked up, so the Pack entry is still recognised after loading.
struct RecordWithoutClaims {
    std::vector<std::string> OnlyOnePurchases;
    ENGINE_RECORD(RecordWithoutClaims, (OnlyOnePurchases))
};

class PurchasesTest : public ShopTest {
protected:
    void Sell(const std::string& items, const std::string& tabType = "CoinPacks") {
        // Doubled braces are literal ones for fmt. Until quest 11 is complete the scale is the
        // smallest in the table, 1; completing it raises the scale to 1.5.
        Launch(fmt::format(R"(
  DefaultScaleByQuest: {{11: 1.5, 90: 1}}
  ShopWindowDatas: [{{TabDatas: [{{Name: Goods, TabType: {}, TabItemDatas: [{}]}}]}}]
)",
                           tabType, items));
        Stock::Add(Gem, 100);
        OpenShop();
    }

    void Buy(const std::string& product) {
        Press(product + "/Buy");
        Press("Accept");
    }

    static constexpr const char* Pack = R"({ProductId: Pack, Type: BigCost, Id: 900, Count: 1, NeedScale: true,
      PackIdCount: {1016: 5, 25: 100, 4100: 2}, Cost: {1016: 40}, OnlyOnePurchase: true})";
};

TEST_F(PurchasesTest, OnlyTheFirstPurchaseInAKindOfSectionIsDoubledAndEachIsSavedAtOnce) {
    Sell(R"({ProductId: Few, Type: Cost, Id: 25, Count: 100, Cost: {1016: 10}, NeedBonusX2: true},
            {ProductId: Many, Type: Cost, Id: 25, Count: 1500, Cost: {1016: 20}, NeedBonusX2: true})");
    EXPECT_EQ(TextOf("Many/Bonus/Count"), "+1.5K");
    // Few takes the doubling for the whole section: 100 gold becomes 200. Many then gives its
    // plain 1500, even after a restart, for 1700 in all, and the gems go from 100 to 90 to 70.
    Buy("Few");
    EXPECT_EQ(Stock::GetCount(Gold), 200);
    EXPECT_FALSE(IsOn("Many/Bonus"));

    Restart();
    OpenShop();
    Buy("Many");
    EXPECT_EQ(Stock::GetCount(Gold), 1700);
    EXPECT_EQ(Stock::GetCount(Gem), 70);
    EXPECT_THAT(AnalyticsIds(),
                IsSupersetOf({"ShopPurchase:Game:ShopWindow:Few:11", "ShopPurchase:Game:ShopWindow:Many:11"}));
}

TEST_F(PurchasesTest, AOneTimeResourceLeavesTheShelfAndIsReportedByItsResource) {
    Sell("{ProductId: Once, Type: Cost, Id: 7, Count: 2.5, Cost: {1016: 10}, OnlyOnePurchase: true}", "Resources");
    Buy("Once");
    // The count of 2.5 is rounded up when sold.
    EXPECT_EQ(Stock::GetCount(Wood), 3);
    EXPECT_FALSE(IsOn("Once"));
    EXPECT_THAT(AnalyticsIds(), testing::Contains("ShopPurchase:Game:ShopWindow:7:11"));
}

TEST_F(PurchasesTest, APackConfirmsAndGrantsItsScaledAmountsButNotItsWrapping) {
    Sell(Pack);
    CompleteQuest();
    OpenShop();
    const auto itemsBefore = InventoryManager::GetInventoryItems().size();
    Press("Pack/Buy");
    std::vector<std::string> lines;
    for (int line = 1; line <= 4; ++line) lines.push_back(TextOf(fmt::format("Reward{}/Count", line)));
    // The first line is the pack itself. The other three are its contents at scale 1.5: gems stay
    // 5, gold goes from 100 to 150, and the two items become 3.
    EXPECT_THAT(lines, testing::ElementsAre("1", "5", "150", "3"));

    Press("Accept");
    // 100 gems less the price of 40, plus the 5 in the pack.
    EXPECT_EQ(Stock::GetCount(Gem), 65);
    EXPECT_EQ(Stock::GetCount(Gold), 150);
    EXPECT_EQ(InventoryManager::GetInventoryItems().size(), itemsBefore + 3);
    EXPECT_FALSE(Stock::Contains(900));
    EXPECT_FALSE(IsOn("Pack"));
    // The pack has no doubling of its own, yet buying it uses up the bonus of its section.
    EXPECT_TRUE(ShopWindowManager::AlreadyGetX2Bonus(ShopWindowTabType::CoinPacks));
}

TEST_F(PurchasesTest, NoStepRunsWhenTheStockShrankOrTheProductWasBoughtDuringTheQuestion) {
    Sell(Pack);
    Press("Pack/Buy");
    // Leaves 30 gems against a price of 40 while the question is open, so accepting has to check
    // the stock again. The second half does the same with the purchase record, and there the full
    // 100 gems must remain.
    Stock::Take(Gem, 70);
    Press("Accept");
    EXPECT_FALSE(ShopWindowManager::AlreadyPurchase("Pack"));

    Stock::Add(Gem, 70);
    Press("Pack/Buy");
    ShopWindowManager::OnlyOnePurchase("Pack");
    Press("Accept");
    EXPECT_EQ(Stock::GetCount(Gem), 100);
    EXPECT_EQ(Stock::GetCount(Gold), 0);
    EXPECT_THAT(AnalyticsIds(), Not(testing::Contains(HasSubstr("ShopPurchase"))));
}

TEST_F(PurchasesTest, AGiftIsFreeOnceAndThenTakesAdvertisementsUpToItsLimit) {
    const auto ads = TestAds::Connect();
    Sell(R"({ProductId: Limited, Type: Free, Id: 25, Count: 10, CountAdWatch: 2},
            {ProductId: Endless, Type: Free, Id: 7, Count: 1},
            {ProductId: Plain, Type: Free, Id: 18, Count: 1, CountAdWatch: -1})");
    const struct {
        std::string gift;
        int resource;
        std::vector<std::string> prices;
        // Limited grants 10 for the free claim and 10 for each of two advertisements; the last two
        // presses bring nothing, which makes 30. Endless has no limit, so one claim and four
        // advertisements give 5. Plain, with -1, takes no advertisement and stays at 1.
        int gained;
    } cases[] = {{"Limited", Gold, {"FREE (2)", "FREE (1)", "FREE", "FREE"}, 30},
                 {"Endless", Wood, {"FREE", "FREE", "FREE", "FREE"}, 5},
                 {"Plain", Crystal, {"FREE"}, 1}};
    for (const auto& c : cases) {
        Press(c.gift + "/Claim");
        for (const std::string& price : c.prices) {
            EXPECT_EQ(TextOf(c.gift + "/Claimed/Claim/Label"), price);
            Press(c.gift + "/Claimed");
            // At the limit a press starts no advertisement, and then there is nothing to finish.
            if (ads->IsRunning()) ads->Finish();
        }
        EXPECT_EQ(Stock::GetCount(c.resource), c.gained) << c.gift;
    }
}

TEST_F(PurchasesTest, OnlyTheDailyResourcesCanBeClaimedAndARecordWithoutThemGetsThem) {
    // Must be saved before Sell launches the game, which reads the record.
    SaveLoadDataManager::Save(ShopWindowSave::SaveKey, RecordWithoutClaims{{"Pack"}});
    Sell(Pack);
    EXPECT_TRUE(ShopWindowManager::AlreadyPurchase("Pack"));
    ShopWindowManager::PurchaseFree(Wood, 4);
    // 900 is not among the daily resources, so the claim is refused and leaves not even an empty
    // entry in the stock.
    ShopWindowManager::PurchaseFree(900, 4);
    EXPECT_EQ(Stock::GetCount(Wood), 4);
    EXPECT_FALSE(Stock::Contains(900));
}

TEST_F(PurchasesTest, TheBagStaysOutUntilTheLastOfOverlappingFlightsLands) {
    Sell(Pack);
    const Ref<ShowableComponent> bag = The<ShopWindow>("Shop")->Bag;
    ShopWindowManager::PlayPurchaseAnimation(Gold, 1);
    RunFor(0.5f);
    EXPECT_FALSE(bag->IsShow()) << "gold has a cell on the strip";

    ShopWindowManager::PlayPurchaseAnimation(Wood, 1);
    // The second flight starts one second after the first. At 2.5 seconds the first has landed and
    // the second, 1.5 seconds old, keeps the bag out; a second later both are down and it hides.
    RunFor(1);
    ShopWindowManager::PurchaseAdditional(AdditionalPurchaseType::OpenClass, Helm);
    RunFor(1.5f);
    EXPECT_TRUE(bag->IsShow());
    RunFor(1);
    EXPECT_FALSE(bag->IsShow());
}

}  // namespace
}  // namespace brimhold
