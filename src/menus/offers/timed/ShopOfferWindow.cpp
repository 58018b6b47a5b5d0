/*
 * Presents one offer and passes its purchase on to ShopOrder. OpenWindowData stores the item and
 * the offer, fills the view and then asks WindowManager to open the window; OpenWindow relies on
 * that stored data and starts the second tick, for a timed offer, and the delay for the closing
 * tap. CloseWindow stops both. The window closes itself at zero or after a purchase, while the
 * saved run and the badge are left to ShopOfferWindowManager.
 */
#include "menus/offers/timed/ShopOfferWindow.h"

#include "core/FrameUpdateEvent.h"
#include "menus/offers/timed/ShopOfferWindowManager.h"
#include "menus/shop/ShopAmounts.h"
#include "menus/shop/ShopOrder.h"
#include "menus/shop/ShopWindowManager.h"
#include "services/SpriteManager.h"
#include "ui/animation/ShowOneByOneAnim.h"
#include "ui/text/TextFormater.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {

ENGINE_REGISTER(ShopOfferWindow)

void ShopOfferWindow::Initialization(WindowType type) {
    WindowBase::Initialization(type);
    pack = PackView(*object, itemImage, bigItemImage, backImage);
    priceBack = Tintable(priceBackImage);
    backTapCloseButton->onClick.Add(this, &ShopOfferWindow::OnCloseButtonClick);
    purchaseButtonCost->onClick.Add(this, &ShopOfferWindow::OnPurchaseButtonCostClick);
    ShopWindowManager::OnPurchaseSuccess.Add(this, &ShopOfferWindow::OnPurchaseSuccess);
}

void ShopOfferWindow::OpenWindowData(const ShopWindowTabItemData& item, const ShopOfferWindowData& offer,
                                     ShopWindowTabType tabType) {
    data = &item;
    offerData = &offer;
    currTabType = tabType;
    // Kept until the purchase, so that the order uses the scale of the amounts shown even if the
    // item's own scale changes meanwhile.
    scaleCount = item.CurrentScale();

    SetTitle(item.Title);
    SetImage(item.Sprite ? item.Sprite : SpriteManager::GetEntitySprite(item.Id));
    SetDiscount(ShopAmounts::ClampDiscount(offer.DiscountPercent));
    const BigItemStyle style = item.BigItemStyle.value_or(BigItemStyle());
    pack.ShowContents(item, scaleCount);
    pack.ShowStyle(style);
    priceBack.Tint(style.BackColor);
    timerText->transform->Parent()->object->SetActive(offer.IsTimed());
    ShowLeftTime();
    ShowPrice();
    infoButton->SetActive(item.OpensClass());
    WindowManager::OpenWindow(GetWindowType());
}

void ShopOfferWindow::OpenWindow() {
    if (!data) return Log::Error("ShopOfferWindow => opened without an offer");
    Show();
    showOneByOneAnim->Show();
    // Opening again without a close would otherwise subscribe twice and leave the old delay
    // running. Opened at 0 s and again at 0.6 s, the old delay would enable the tap at 1 s, just
    // 0.4 s into the new showing.
    StopTimers();
    if (offerData->IsTimed()) FrameUpdateEvent::OnSecondTick.Add(this, &ShopOfferWindow::OnSecondTick);
    backTapCloseButton->SetEnabled(false);
    fadeButtonDelay = DelayCallManager::DelayCall(
        this, [this] { backTapCloseButton->SetEnabled(true); }, FadeButtonDelay);
}

void ShopOfferWindow::CloseWindow() {
    Hide();
    showOneByOneAnim->Hide();
    StopTimers();
}

void ShopOfferWindow::SetDiscount(int percent) {
    if (!discountText) return;
    discountText->text = fmt::format("{}%", percent);
    discountText->transform->Parent()->object->SetActive(percent != 0);
}

void ShopOfferWindow::ShowPrice() {
    // A cost equal to the default one means there is no price to show here, so the button is
    // hidden and its texts are left alone.
    const bool hasCost = data->Cost != Cost();
    purchaseButtonCost->object->SetActive(hasCost);
    if (!hasCost) return;
    costText->text = std::to_string(GetDiscountCost());
    oldCostText->text = TextFormater::CountTextToThousand(data->Cost.Count);
    oldCostText->transform->Parent()->object->SetActive(ShopAmounts::ClampDiscount(offerData->DiscountPercent) != 0);
    costImage->sprite = oldCostImage->sprite = SpriteManager::GetEntitySprite(data->Cost.ResourceType);
}

float ShopOfferWindow::ShowLeftTime() {
    const float leftTime = ShopOfferWindowManager::GetLeftTime(data->ProductId, offerData->ShowTime);
    timerText->text = TextFormater::SecondsFormaterSmart(leftTime);
    return leftTime;
}

void ShopOfferWindow::OnSecondTick() {
    // GetLeftTime stops at 0, so this holds from the first tick at or past the end.
    if (ShowLeftTime() <= 0) WindowManager::CloseWindow(this);
}

void ShopOfferWindow::StopTimers() {
    fadeButtonDelay.Cancel();
    FrameUpdateEvent::OnSecondTick.Remove(this, &ShopOfferWindow::OnSecondTick);
}

void ShopOfferWindow::OnPurchaseButtonCostClick() {
    ShopOrder(*data, currTabType, GetDiscountCost(), scaleCount).AskForPack(&ShopOrder::BuyOfferedPack);
}

// IsShow comes first because `data` is null until the first opening, and OpenWindow refuses to
// show without it.
void ShopOfferWindow::OnPurchaseSuccess(const std::string& productId) {
    // It may have been bought in the shop above this window, and paying may have started another offer that shows now.
    if (IsShow() && data->ProductId == productId) WindowManager::CloseWindow(this);
}

}  // namespace brimhold
