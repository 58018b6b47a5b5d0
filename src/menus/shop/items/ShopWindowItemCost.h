#pragma once

#include "menus/shop/items/ShopWindowItemBase.h"

namespace brimhold {

/// Sells an amount of one resource.
class ShopWindowItemCost : public ShopWindowItemBase {
public:
    void Init(ShopWindowTabType tabType, const ShopWindowTabItemData& item) override;
    void OnPurchaseButtonClick() override;
    void UpdateItem() override;

private:
    void ShowAmount();

    Ref<Image> costImage;

    /// That of the amount on show.
    float scale = 1;

    ENGINE_COMPONENT(ShopWindowItemCost, ShopWindowItemBase, (costImage))
};

}  // namespace brimhold
