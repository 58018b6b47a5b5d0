#pragma once

#include <string>
#include <vector>

#include "menus/offers/timed/ShopOfferWindowData.h"
#include "menus/shop/ShopWindowTabItemData.h"
#include "menus/shop/ShopWindowTabType.h"

namespace brimhold {

/// A section of a page: a title over a grid of items.
struct ShopWindowTabData {
    std::string Name;
    ShopWindowTabType TabType = ShopWindowTabType::StarterPack;
    std::vector<ShopWindowTabItemData> TabItemDatas;

    /// The first with this product id, or null.
    const ShopWindowTabItemData* GetTabItemData(std::string_view productId) const;

    ENGINE_RECORD(ShopWindowTabData, (Name, TabType, TabItemDatas))
};

/// A page of the shop.
struct ShopWindowData {
    std::string Name;
    std::vector<ShopWindowTabData> TabDatas;

    ENGINE_RECORD(ShopWindowData, (Name, TabDatas))
};

/// The shop's design data.
struct ShopWindowDataManager {
    std::vector<ShopWindowData> ShopWindowDatas;
    OrderedMap<int, float> DefaultScaleByQuest;
    /// By the `ProductId` of the pack on offer.
    OrderedMap<std::string, ShopOfferWindowData> ShopOfferWindowDatas;

    /// The game's settings; an empty shop when the design data has none.
    static const ShopWindowDataManager& Get();

    /// The sections of all pages, in order.
    std::vector<const ShopWindowTabData*> Sections() const;
    /// The title of the first section of this kind, or else the name of the kind.
    std::string GetTabName(ShopWindowTabType tabType) const;

    ENGINE_RECORD(ShopWindowDataManager, (ShopWindowDatas, DefaultScaleByQuest, ShopOfferWindowDatas))
};

}  // namespace brimhold
