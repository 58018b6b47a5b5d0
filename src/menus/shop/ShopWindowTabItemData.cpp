/*
 * Works out an item's label, price, scale and availability from its design data together with the
 * player's purchases, stock and quests.
 */
#include "menus/shop/ShopWindowTabItemData.h"

#include "data/entities/EntitiesDataManager.h"
#include "menus/shop/ShopAmounts.h"
#include "menus/shop/ShopWindowManager.h"
#include "meta/quests/QuestManager.h"
#include "services/stock/Stock.h"

namespace brimhold {

std::string ShopWindowTabItemData::Name() const {
    const EntityData* entity = EntitiesDataManager::GetEntityIgnoreMissing(Id);
    return entity ? fmt::format("{}-{}", entity->ItemNameShort, GetCount()) : ProductId;
}

int ShopWindowTabItemData::DiscountedPrice(int discountPercent) const {
    return ShopAmounts::Discounted(Cost.Count, discountPercent);
}

float ShopWindowTabItemData::CurrentScale() const {
    if (!NeedScale) return 1;
    // The item's own table is sorted at each call, while the shop's default one was sorted when
    // its state was set up.
    return ShopAmounts::Scale(
        ScaleByQuest ? ShopAmounts::SortedByScale(*ScaleByQuest) : ShopWindowManager::GetSortedDefaultScales(),
        &QuestManager::IsCompleteQuest);
}

bool ShopWindowTabItemData::IsOnSale() const {
    // This comes before the override below, so a one-time product that is already bought stays off
    // sale even when the product it follows has been purchased.
    if (IsSoldOut()) return false;
    // Following another product overrides all the other gates.
    if (OpenIfProductPurchase) return ShopWindowManager::AlreadyPurchase(*OpenIfProductPurchase);
    if (CloseIfProductPurchase && ShopWindowManager::AlreadyPurchase(*CloseIfProductPurchase)) return false;
    if (OpenByContains && !Stock::Contains(Id)) return false;
    return OpenByQuestComplete == 0 || QuestManager::IsCompleteQuest(OpenByQuestComplete);
}

bool ShopWindowTabItemData::IsSoldOut() const {
    return OnlyOnePurchase && ShopWindowManager::AlreadyPurchase(ProductId);
}

}  // namespace brimhold
