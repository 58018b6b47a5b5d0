/*
 * Maps item types to widget templates and makes copies under a given parent. Init must run before
 * the first shop item is requested, since the map is empty until then; section templates do not
 * depend on it.
 */
#include "menus/shop/window/ShopWindowPrefabs.h"

#include "engine/scene/Templates.h"
#include "menus/shop/items/ShopWindowItemBase.h"
#include "menus/shop/window/ShopWindowContentItem.h"

namespace brimhold {

ENGINE_REGISTER(ShopWindowPrefabs)

void ShopWindowPrefabs::Init() {
    shopItemPrefabs = {{ShowWindowTabItemType::Free, shopItemFree},
                       {ShowWindowTabItemType::Cost, shopItemCost},
                       {ShowWindowTabItemType::BigCost, shopItemBigCost}};
}

Ref<ShopWindowContentItem> ShopWindowPrefabs::InstantiateContentItem(Ref<Transform> parent) const {
    return Instantiate(contentItem, parent);
}

Ref<ShopWindowItemBase> ShopWindowPrefabs::InstantiateShopItem(ShowWindowTabItemType type,
                                                               Ref<Transform> contentItemTransform) const {
    // An unmapped type and a template left unset both end as an empty result, which the caller has
    // to check for.
    const Ref<ShopWindowItemBase> prefab = shopItemPrefabs.ValueOr(type);
    return prefab ? Instantiate(prefab, contentItemTransform) : nullptr;
}

}  // namespace brimhold
