/*
 * Shows and sells an amount of a resource. The price is written once by Init, while UpdateItem
 * takes the current scale afresh and rewrites the amount. A click orders with that stored scale,
 * so the order matches the amount last shown.
 */
#include "menus/shop/items/ShopWindowItemCost.h"

#include "menus/shop/ShopAmounts.h"
#include "menus/shop/ShopOrder.h"
#include "services/SpriteManager.h"
#include "ui/text/TextFormater.h"

namespace brimhold {

ENGINE_REGISTER(ShopWindowItemCost)

void ShopWindowItemCost::Init(ShopWindowTabType tabType, const ShopWindowTabItemData& item) {
    ShopWindowItemBase::Init(tabType, item);
    // ShowAmount reads data, which this class leaves to the base Init to set, so it has to follow
    // that call.
    ShowAmount();
    SetBonusX2(item.GetCount());
    priceText->text = TextFormater::CountTextToThousand(item.Cost.Count);
    costImage->sprite = SpriteManager::GetEntitySprite(item.Cost.ResourceType);
}

void ShopWindowItemCost::OnPurchaseButtonClick() {
    ShopOrder(*data, currTabType, data->Cost.Count, scale).AskForResource(&ShopOrder::BuyResource);
}

void ShopWindowItemCost::UpdateItem() {
    ShopWindowItemBase::UpdateItem();
    scale = data->CurrentScale();
    ShowAmount();
}

void ShopWindowItemCost::ShowAmount() {
    SetDescription(TextFormater::CountTextToThousand(ShopAmounts::Sold(data->Count, scale)));
}

}  // namespace brimhold
