#include "menus/shop/items/ShopWindowItemBigCost.h"

#include "menus/offers/timed/ShopOfferWindowManager.h"
#include "menus/shop/ShopOrder.h"
#include "services/SpriteManager.h"
#include "ui/text/TextFormater.h"

namespace brimhold {

ENGINE_REGISTER(ShopWindowItemBigCost)

void ShopWindowItemBigCost::Init(ShopWindowTabType tabType, const ShopWindowTabItemData& item) {
    ShopWindowItemBase::Init(tabType, item);
    pack = PackView(*object, itemImage, bigItemImage, backImage);
    UpdatePack();
    UpdateBigStyle(item.BigItemStyle.value_or(BigItemStyle()));
    priceText->text = oldCostPriceText->text = TextFormater::CountTextToThousand(item.Cost.Count);
    costImage->sprite = oldCostImage->sprite = SpriteManager::GetEntitySprite(item.Cost.ResourceType);
    infoButton->SetActive(item.OpensClass());
}

void ShopWindowItemBigCost::OnPurchaseButtonClick() {
    ShopOrder(*data, currTabType, GetDiscountCost(), scaleCount).AskForPack(&ShopOrder::BuyPack);
}

void ShopWindowItemBigCost::UpdateItem() {
    scaleCount = data->CurrentScale();
    UpdatePack();
    oldPrice->SetActive(ShopOfferWindowManager::HasOffer(data->ProductId));
    priceText->text = std::to_string(GetDiscountCost());
    ShopWindowItemBase::UpdateItem();
}

int ShopWindowItemBigCost::GetDiscountCost() const {
    if (!ShopOfferWindowManager::HasOffer(data->ProductId)) return data->Cost.Count;
    const ShopOfferWindowData* offer = ShopOfferWindowManager::GetOfferData(data->ProductId);
    return data->DiscountedPrice(offer ? offer->DiscountPercent : 0);
}

void ShopWindowItemBigCost::UpdateBigStyle(const BigItemStyle& style) {
    pack.ShowStyle(style);
    plusImage->SetEnabled(style.NeedPlus);
    Tintable(plusImage).Tint(style.BackItemsColor);
}

}  // namespace brimhold
