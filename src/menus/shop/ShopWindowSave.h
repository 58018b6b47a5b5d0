#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "menus/shop/ShopWindowTabType.h"
#include "services/stock/StaticIds.h"

namespace brimhold {

/// What the player has claimed and bought in the shop.
struct ShopWindowSave {
    static constexpr std::string_view SaveKey = "ShopWindowSave";

    /// Today's claims by resource. Only the resources listed can be claimed.
    OrderedMap<int, int> ShopFreeDailyRewards{
        {StaticIds::Gem, 0}, {StaticIds::Gold, 0}, {StaticIds::Wood, 0}, {StaticIds::Crystal, 0}};
    std::vector<std::string> OnlyOnePurchases;
    /// The kinds of section whose double bonus is used up.
    std::vector<ShopWindowTabType> FirstX2BonusPurchases;

    ENGINE_RECORD(ShopWindowSave, (ShopFreeDailyRewards, OnlyOnePurchases, FirstX2BonusPurchases))
};

}  // namespace brimhold
