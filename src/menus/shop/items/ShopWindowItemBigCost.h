#pragma once

#include "menus/shop/items/PackView.h"
#include "menus/shop/items/ShopWindowItemBase.h"

namespace brimhold {

/// Sells a pack, at its offer's price while that runs.
class ShopWindowItemBigCost : public ShopWindowItemBase {
public:
    void Init(ShopWindowTabType tabType, const ShopWindowTabItemData& item) override;
    void OnPurchaseButtonClick() override;
    void UpdateItem() override;
    int GetDiscountCost() const;

private:
    /// The percent that a running offer takes off, 0 without one.
    int OfferDiscount() const;
    void UpdatePack() { pack.ShowContents(*data, scaleCount); }
    void UpdateBigStyle(const BigItemStyle& style);

    Ref<Image> bigItemImage;
    Ref<Image> plusImage;
    Ref<Image> costImage;
    /// The struck-out full price.
    Ref<SceneObject> oldPrice;
    Ref<Image> oldCostImage;
    Ref<Text> oldCostPriceText;
    Ref<SceneObject> infoButton;

    PackView pack;
    /// That of the amounts on show.
    float scaleCount = 1;

    ENGINE_COMPONENT(ShopWindowItemBigCost, ShopWindowItemBase,
                     (bigItemImage, plusImage, costImage, oldPrice, oldCostImage, oldCostPriceText, infoButton))
};

}  // namespace brimhold
