/*
 * Checks the player's stock of resources and the price lists paid from it. A price is a list of
 * entries that may name a resource twice, and much here turns on whether entries are handled
 * singly or merged. Stock is shared static state that announces its changes to subscribers, so the
 * tests also cover what a subscriber sees or alters in the middle of a payment.
 */
#include "services/stock/Stock.h"

#include <climits>

#include "core/ApplicationLoader.h"
#include "save/SaveLoadDataManager.h"
#include "services/stock/BuildingUpgrade.h"
#include "support/GameTest.h"

namespace brimhold {
namespace {

using namespace StaticIds;
using testing::ElementsAre;
using StockTest = GameTest;

TEST_F(StockTest, AFreshStockIsSavedAndARecordWithoutCountsStartsAfresh) {
    const std::string fresh = R"({"Resources":[{"Key":1042,"Value":1},{"Key":1044,"Value":1}]})";
    for (const char* stored : {"", "{}", R"({"Resources":null})"}) {
        // Each record needs a fresh run, or the stock of the previous round would hide what
        // loading does.
        Restart();
        SaveLoadDataManager::Save("StockSave", stored);
        Stock::Initialization();
        ApplicationLoader::CallSaveEvent();
        EXPECT_EQ(SaveLoadDataManager::Load("StockSave"), fresh) << stored;
    }
}

TEST_F(StockTest, OverdrawingEmptiesTheStockAndAnnouncesWhatWasAsked) {
    std::vector<std::string> heard;
    Stock::Add(Gold, 7);
    // The handler reads the count itself, which shows that the stock is already reduced when the
    // event is raised.
    Stock::OnTakeResource.Add(
        [&](int id, int count) { heard.push_back(fmt::format("{} leaves {}", count, Stock::GetCount(id))); });
    Stock::OnUpdateStock.Add([&] { heard.push_back("update"); });

    // Taking a resource that isn't held announces nothing; both updates heard below belong to the
    // gold.
    Stock::Take(Gem, 1);
    EXPECT_FALSE(Stock::Contains(Gem));
    // Each entry is compared with the stock alone, so 7 gold covers 5 and 5. Paying leaves 2 and
    // then 0, and the second event still names the 5 asked for.
    const CostData price{{{Gold, 5}, {Gold, 5}}};
    EXPECT_TRUE(Stock::IsEnough(price));
    Stock::Take(price);
    EXPECT_THAT(heard, ElementsAre("update", "5 leaves 2", "update", "5 leaves 0"));
}

TEST_F(StockTest, OnlyResourceZeroIsFree) {
    Stock::Add(Gold, 3);
    // Resource 0 is skipped whatever its count. The gem entry asks for 0 and is still reported,
    // because no gems are held.
    const CostData price{{{0, 99}, {Gold, 3}, {Gold, 4}, {Gem, 0}}};
    EXPECT_THAT(price.GetNotEnoughCost(), ElementsAre(Cost{Gold, 4}, Cost{Gem, 0}));
}

TEST_F(StockTest, CountsSaturate) {
    Stock::Add(CostData{{{Gold, INT_MAX}, {Gold, 1}}});
    // Taking a negative count must not lower a full stock, and INT_MIN has no positive counterpart
    // in an int, so a plain negation would overflow.
    Stock::Take(Gold, INT_MIN);
    EXPECT_EQ(Stock::GetCount(Gold), INT_MAX);

    CostData price{{{Gold, INT_MAX}, {Gem, INT_MAX}}};
    // The list is added to itself, so the entries being read are also the ones being changed.
    price.AddCount(price);
    price.MultiplyCount(3);
    EXPECT_THAT(price.Cost, ElementsAre(Cost{Gold, INT_MAX}, Cost{Gem, INT_MAX}));
}

TEST_F(StockTest, ASubscriberMayChangeTheListThatIsBeingPaid) {
    CostData price{{{Gold, 1}, {Gem, 2}}};
    Stock::Add(price);
    // Empties the price while its first entry is being paid. The gems must still be taken, so the
    // payment can't depend on the caller's list.
    Stock::OnUpdateStock.Add([&] { price = {}; });
    Stock::Take(price);
    EXPECT_EQ(Stock::GetCount(Gem), 0);
}

TEST(CostData, MultiplyingRoundsTiesToEvenAndNeverMakesItFree) {
    const struct {
        float multiplier;
        int gold, gems;
    } cases[] = {{0.5f, 2, 2}, {1.5f, 8, 4}, {0, 5, 3}};
    // Halves go to the even neighbour: 2.5 becomes 2 and 1.5 becomes 2, while 7.5 becomes 8 and
    // 4.5 becomes 4. A multiplier of 0 leaves the counts unchanged.
    for (const auto& c : cases) {
        CostData price{{{Gold, 5}, {Gem, 3}}};
        price.MultiplyCount(c.multiplier);
        EXPECT_THAT(price.Cost, ElementsAre(Cost{Gold, c.gold}, Cost{Gem, c.gems})) << c.multiplier;
    }
}

TEST(CostData, EntriesMergeByResource) {
    const CostData loose{{{Gold, 5}, {0, 9}, {Gem, 1}, {Gold, 2}}};
    CostData merged;
    merged.AddCount(loose);
    EXPECT_THAT(merged.Cost, ElementsAre(Cost{Gold, 7}, Cost{Gem, 1}));
    EXPECT_EQ(loose.ToDictionary().at(Gold), 7);
    EXPECT_TRUE(CostData::IsEnoughResources({{{Gold, 7}}}, merged));
    // The second list is what is available. Its gold entries of 5 and 2 aren't added up, so
    // neither covers 7, whereas the merged entry does.
    EXPECT_FALSE(CostData::IsEnoughResources({{{Gold, 7}}}, loose));
    // Resource 0 isn't free in this comparison: gold and gems would suffice, but nothing covers
    // the {0, 9}.
    EXPECT_FALSE(CostData::IsEnoughResources(loose, merged));
}

TEST(BuildingUpgrade, OnlyItsOwnLevelsHaveAPrice) {
    const BuildingUpgrade upgrade{
        .MainCostResourceId = Gold, .AdditionalCostResourceId = Wood, .Levels = {{.SoftCost = 5}}};
    // The second resource stays in the price even at 0. With one level defined, only index 0 has a
    // price.
    EXPECT_THAT(upgrade.GetCost(0).value().Cost, ElementsAre(Cost{Gold, 5}, Cost{Wood, 0}));
    EXPECT_FALSE(upgrade.GetCost(1) || upgrade.GetCost(-1));
}

}  // namespace
}  // namespace brimhold
