#pragma once

#include "menus/shop/ShopWindowTabItemData.h"

namespace brimhold {

class ShopWindowContentItem;
class ShopWindowItemBase;

/// The templates from which the shop builds its pages.
class ShopWindowPrefabs : public Component {
public:
    void Init();
    Ref<ShopWindowContentItem> InstantiateContentItem(Ref<Transform> parent) const;
    /// Empty for a type without a template.
    Ref<ShopWindowItemBase> InstantiateShopItem(ShowWindowTabItemType type, Ref<Transform> contentItemTransform) const;

private:
    Ref<ShopWindowContentItem> contentItem;
    Ref<ShopWindowItemBase> shopItemCost;
    Ref<ShopWindowItemBase> shopItemBigCost;
    Ref<ShopWindowItemBase> shopItemFree;

    OrderedMap<ShowWindowTabItemType, Ref<ShopWindowItemBase>> shopItemPrefabs;

    ENGINE_COMPONENT(ShopWindowPrefabs, Component, (contentItem, shopItemCost, shopItemBigCost, shopItemFree))
};

}  // namespace brimhold
