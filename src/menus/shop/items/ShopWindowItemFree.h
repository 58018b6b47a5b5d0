#pragma once

#include "menus/shop/items/ShopWindowItemBase.h"

namespace brimhold {

class WatchRewardedButton;

/// Gives an amount of one resource: once a day for nothing, and then for each advertisement up to the item's limit.
class ShopWindowItemFree : public ShopWindowItemBase {
public:
    void Init(ShopWindowTabType tabType, const ShopWindowTabItemData& item) override;
    void OnPurchaseButtonClick() override { Claim(); }
    void OnWatchReward() { Claim(); }
    void UpdateItem() override;

private:
    void Claim();
    void ShowAmount(int count);
    void ShowButtons(bool isTaken);

    Ref<WatchRewardedButton> watchRewardedButton;
    /// Optional.
    Ref<SceneObject> adImage;

    /// The amount on show.
    int scaleCount = 0;

    ENGINE_COMPONENT(ShopWindowItemFree, ShopWindowItemBase, (watchRewardedButton, adImage))
};

}  // namespace brimhold
