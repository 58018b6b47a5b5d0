/*
 * Checks the offers of the shop for gifts, exchange rates, packs and timed offers. The fixture
 * copies the items of all sections into one flat list, which most tests search; only the pack test
 * also needs the sections themselves. BestRate works out the best deal between two resources, and
 * the trading test multiplies two such rates.
 */
#include "data/entities/EntitiesDataManager.h"
#include "data/records/EquipmentRecords.h"
#include "menus/shop/ShopWindowDataManager.h"
#include "menus/shop/ShopWindowSave.h"
#include "support/EngineTest.h"

namespace brimhold {
namespace {

using Item = ShopWindowTabItemData;
using ItemType = ShowWindowTabItemType;

class ShopDataTest : public EngineTest {
protected:
    ShopDataTest() {
        for (const ShopWindowTabData* section : shop.Sections()) {
            items.insert(items.end(), section->TabItemDatas.begin(), section->TabItemDatas.end());
        }
    }

    /// The most of `bought` that one unit of `paid` ever buys.
    float BestRate(int bought, int paid) const {
        // Starting from 1 means that quest scales below 1 never lower the best rate.
        float largestScale = 1;
        for (const auto& [quest, scale] : shop.DefaultScaleByQuest) largestScale = std::max(largestScale, scale);
        float best = 0;
        for (const Item& item : items) {
            // An offer that can be bought once can't be repeated for profit, so it doesn't count
            // as a rate.
            if (item.OnlyOnePurchase || item.Cost.ResourceType != paid) continue;
            const float count = item.Id == bought ? item.Count : static_cast<float>(item.PackIdCount.ValueOr(bought));
            // The largest scale is assumed for every scaled item. With a scale of 1.5, an item
            // that gives 100 for 10 has a rate of 100 * 1.5 / 10 = 15.
            best = std::max(best, count * (item.NeedScale ? largestScale : 1) / static_cast<float>(item.Cost.Count));
        }
        return best;
    }

    const ShopWindowDataManager& shop = ShopWindowDataManager::Get();
    std::vector<Item> items;
};

TEST_F(ShopDataTest, EachDailyResourceHasOneGiftThatNeedsNoAdvertisement) {
    std::vector<int> gifts;
    for (const Item& item : items) {
        if (item.Type != ItemType::Free) continue;
        gifts.push_back(item.Id);
        EXPECT_EQ(item.CountAdWatch, -1) << item.Name();
    }
    std::vector<int> daily;
    for (const auto& [id, claims] : ShopWindowSave().ShopFreeDailyRewards) daily.push_back(id);
    // The order is free but the number is not: a second gift for the same resource fails, as does
    // a daily resource without one.
    EXPECT_THAT(gifts, testing::UnorderedElementsAreArray(daily));
}

TEST_F(ShopDataTest, TradingGoldAndGemsBackAndForthLoses) {
    const float roundTrip = BestRate(StaticIds::Gem, StaticIds::Gold) * BestRate(StaticIds::Gold, StaticIds::Gem);
    // A rate of 0 would mean that one direction isn't for sale, and the check below would then
    // pass without proving anything. At 0.1 gems per gold and 8 gold per gem, a round trip keeps
    // 0.8 of the stake.
    EXPECT_GT(roundTrip, 0);
    EXPECT_LT(roundTrip, 1);
}

TEST_F(ShopDataTest, PacksHaveSectionsOfTheirOwnAndHoldNoWeapons) {
    for (const ShopWindowTabData* section : shop.Sections()) {
        const auto packs = std::ranges::count(section->TabItemDatas, ItemType::BigCost, &Item::Type);
        // A section holds either no packs or nothing else.
        EXPECT_TRUE(packs == 0 || packs == CountOf(section->TabItemDatas)) << section->Name;
    }
    for (const Item& item : items) {
        for (const auto& [id, count] : item.PackIdCount) {
            EXPECT_FALSE(EntitiesDataManager::HasComponent<WeaponTypeDataComponent>(id)) << item.Name();
        }
    }
}

TEST_F(ShopDataTest, EachOfferHasItsPackAndATimeThatItsTimerCanShow) {
    for (const auto& [productId, offer] : shop.ShopOfferWindowDatas) {
        const auto item = std::ranges::find(items, productId, &Item::ProductId);
        EXPECT_TRUE(item != items.end() && item->Type == ItemType::BigCost) << productId;
        // The limit is 86400, and a full day already fails.
        EXPECT_LT(offer.ShowTime, 24 * 3600) << productId;
    }
}

}  // namespace
}  // namespace brimhold
