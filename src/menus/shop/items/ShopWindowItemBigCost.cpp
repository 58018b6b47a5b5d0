/*
 * Shows a pack with its price and any discount from an offer, and turns a press of the button into
 * an order. Init sets what stays fixed, such as the style and the old price, while UpdateItem
 * renews the scale, the contents and the price to pay.
 */
#include "menus/shop/items/ShopWindowItemBigCost.h"

#include "menus/offers/timed/ShopOfferWindowManager.h"
#include "menus/shop/ShopAmounts.h"
#include "menus/shop/ShopOrder.h"
#include "services/SpriteManager.h"
#include "ui/text/TextFormater.h"

namespace brimhold {

ENGINE_REGISTER(ShopWindowItemBigCost)

void ShopWindowItemBigCost::Init(ShopWindowTabType tabType, const ShopWindowTabItemData& item) {
    ShopWindowItemBase::Init(tabType, item);
    // Has to be built before UpdateBigStyle draws through it; a default PackView has no entries or
    // images.
    pack = PackView(*object, itemImage, bigItemImage, backImage);
    UpdatePack();
    UpdateBigStyle(item.BigItemStyle.value_or(BigItemStyle()));
    priceText->text = oldCostPriceText->text = TextFormater::CountTextToThousand(item.Cost.Count);
    costImage->sprite = oldCostImage->sprite = SpriteManager::GetEntitySprite(item.Cost.ResourceType);
    infoButton->SetActive(item.OpensClass());
}

void ShopWindowItemBigCost::OnPurchaseButtonClick() {
    // The scale is the one that the last UpdateItem stored; it is not worked out again here.
    ShopOrder(*data, currTabType, GetDiscountCost(), scaleCount).AskForPack(&ShopOrder::BuyPack);
}

void ShopWindowItemBigCost::UpdateItem() {
    scaleCount = data->CurrentScale();
    UpdatePack();
    // An offer that takes nothing off has no old price to strike out.
    oldPrice->SetActive(OfferDiscount() != 0);
    priceText->text = std::to_string(GetDiscountCost());
    ShopWindowItemBase::UpdateItem();
}

int ShopWindowItemBigCost::GetDiscountCost() const {
    // A price of 99 with 25 percent off comes to 74.25 and is rounded down to 74.
    return data->DiscountedPrice(OfferDiscount());
}

int ShopWindowItemBigCost::OfferDiscount() const {
    // No offer, or an offer without data, counts as 0, which leaves the full price and keeps the
    // old one hidden.
    if (!ShopOfferWindowManager::HasOffer(data->ProductId)) return 0;
    const ShopOfferWindowData* offer = ShopOfferWindowManager::GetOfferData(data->ProductId);
    return offer ? ShopAmounts::ClampDiscount(offer->DiscountPercent) : 0;
}

void ShopWindowItemBigCost::UpdateBigStyle(const BigItemStyle& style) {
    pack.ShowStyle(style);
    plusImage->SetEnabled(style.NeedPlus);
    Tintable(plusImage).Tint(style.BackItemsColor);
}

}  // namespace brimhold
