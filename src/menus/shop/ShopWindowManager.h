#pragma once

#include <string>

#include "menus/shop/ShopWindowSave.h"
#include "menus/shop/ShopWindowTabItemData.h"

namespace brimhold {

/// The shop's state and its exchanges: purchases, the daily free claims, and the notices of new items. `ShopOrder`
/// strings these steps into a whole purchase.
class ShopWindowManager {
public:
    /// Something that the shop shows has changed through a purchase or a claim. One purchase raises it several times.
    static inline StaticEvent<> OnPurchaseUpdate;
    /// With the product that was bought.
    static inline StaticEvent<const std::string&> OnPurchaseSuccess;
    /// An item has come on sale. The second is raised only for one that a new resource opened.
    static inline StaticEvent<> OnShopInformNew;
    static inline StaticEvent<ShopWindowTabType> OnShopInformNewTab;
    /// The daily refresh has brought the free claims back.
    static inline StaticEvent<> OnFreeClaimsReturn;

    /// The first use of any other member does this too.
    static void Initialization();
    static const ShopWindowSave& GetSave();
    static void LoadSave();
    static void Save();

    // These two do nothing when the stock does not cover the price.
    static void PurchaseCost(ShopWindowTabType tabType, int resourceId, int count, Cost price, bool firstX2Bonus);
    /// A pack is never doubled, yet it uses up the bonus of its kind of section.
    static void PurchaseBigCost(ShopWindowTabType tabType, const OrderedMap<int, int>& dataPackIdCount, Cost price,
                                float scaleCount, bool offerAnim);
    /// Grants a pack. With `offerAnim` no icons fly.
    static void PurchaseBig(const OrderedMap<int, int>& itemsIdCount, float scaleCount, bool offerAnim);
    /// Counts and grants a claim. Keeping to the day's limit is up to the caller.
    static void PurchaseFree(int resourceId, int count);
    static void PurchaseAdditional(AdditionalPurchaseType type, int id);
    static void SaveGameAfterPurchase(const std::string& productId);
    /// Flies icons to the resource's cell on the strip, or else into the shop's bag.
    static void PlayPurchaseAnimation(int id, int count);

    static void OnlyOnePurchase(const std::string& productId);
    static bool AlreadyPurchase(const std::string& productId);
    static void FirstX2BonusPurchase(ShopWindowTabType tabType);
    static bool AlreadyGetX2Bonus(ShopWindowTabType tabType);

    /// Whether the resource can be claimed for free at all.
    static bool IsCorrectResourceId(int resourceId);
    static bool IsTakeFreeDailyReward(int resourceId) { return GetWatchCountFreeDailyReward(resourceId) > 0; }
    static int GetWatchCountFreeDailyReward(int resourceId);

    /// The first kind of section that sells the resource. None is logged, and answered with `StarterPack`.
    static ShopWindowTabType GetTabTypeById(int id);
    static const OrderedMap<int, float>& GetSortedDefaultScales();
    static bool IsShopContainsId(int id);
    /// The shop sells it, and the player has had some.
    static bool ContainsShopItemId(int id);
    static bool IsContainsShopCurrentTab(ShopWindowTabType tabType);
    static bool IsContainsShopCurrentTabById(int id);

    /// Opens the shop at a kind of section.
    static void OpenShop(ShopWindowTabType tabType);
    /// Does nothing for a product without both an offer and an item.
    static void OpenShopOfferWindow(const std::string& productId);
};

}  // namespace brimhold
