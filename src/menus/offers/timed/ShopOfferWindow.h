#pragma once

#include <string>

#include "core/DelayCallManager.h"
#include "menus/offers/timed/ShopOfferWindowData.h"
#include "menus/shop/ShopWindowTabType.h"
#include "menus/shop/items/PackView.h"
#include "ui/windows/WindowBase.h"

namespace brimhold {

class ShowOneByOneAnim;

/// Shows one offer's pack, discount and time left, and sells it. It closes when that is bought or the time is up.
class ShopOfferWindow : public WindowBase {
public:
    /// Seconds before a tap outside closes it, so that a tap meant for something else does not.
    static constexpr float FadeButtonDelay = 1;

    void Initialization(WindowType type) override;
    /// `item` and `offer` are design data, which lasts for the run.
    void OpenWindowData(const ShopWindowTabItemData& item, const ShopOfferWindowData& offer, ShopWindowTabType tabType);
    void OpenWindow() override;
    void CloseWindow() override;

    int GetDiscountCost() const { return data->DiscountedPrice(offerData->DiscountPercent); }
    void SetTitle(std::string title) { titleText->text = std::move(title); }
    void SetImage(const Sprite& sprite) { itemImage->sprite = sprite; }
    void SetDescription(std::string description) { descriptionText->text = std::move(description); }

private:
    void SetDiscount(int percent);
    void ShowPrice();
    /// Returns the seconds left.
    float ShowLeftTime();
    void OnSecondTick();
    void StopTimers();
    void OnPurchaseButtonCostClick();
    void OnPurchaseSuccess(const std::string& productId);

    Ref<ShowOneByOneAnim> showOneByOneAnim;
    Ref<Button> backTapCloseButton;
    Ref<Text> titleText;
    Ref<Text> descriptionText;
    Ref<Image> itemImage;
    Ref<Image> bigItemImage;
    /// This one and `timerText` are shown and hidden along with their parents.
    Ref<Text> discountText;
    Ref<Text> timerText;
    Ref<Button> purchaseButtonCost;
    Ref<Image> costImage;
    Ref<Image> oldCostImage;
    Ref<Text> costText;
    Ref<Text> oldCostText;
    Ref<Image> priceBackImage;
    Ref<Image> backImage;
    Ref<SceneObject> infoButton;

    PackView pack;
    Tintable priceBack;
    const ShopWindowTabItemData* data = nullptr;
    const ShopOfferWindowData* offerData = nullptr;
    ShopWindowTabType currTabType = ShopWindowTabType::StarterPack;
    /// That of the amounts on show.
    float scaleCount = 1;
    DelayCallManager::DelayCallData fadeButtonDelay;

    ENGINE_COMPONENT(ShopOfferWindow, WindowBase,
                     (showOneByOneAnim, backTapCloseButton, titleText, descriptionText, itemImage, bigItemImage,
                      discountText, timerText, purchaseButtonCost, costImage, oldCostImage, costText, oldCostText,
                      priceBackImage, backImage, infoButton))
};

}  // namespace brimhold
