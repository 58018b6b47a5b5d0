/*
 * Drives a badge from one tick a second. UpdateItem binds it to a product and starts the ticks;
 * each tick rewrites the time left and, at zero, asks ShopOfferWindowManager to end the offer,
 * which comes back here as Release. The start time is the manager's, so it must be recorded before
 * UpdateItem.
 */
#include "menus/offers/timed/ShopOfferHUDItem.h"

#include "core/FrameUpdateEvent.h"
#include "menus/offers/timed/ShopOfferWindowManager.h"
#include "menus/shop/ShopWindowManager.h"
#include "ui/text/TextFormater.h"

namespace brimhold {

ENGINE_REGISTER(ShopOfferHUDItem)

void ShopOfferHUDItem::OnCreate() {
    backs = {Tintable(backImage), Tintable(backAuraImage), Tintable(timerBackImage)};
    timer = Tintable(timerText);
    button->onClick.Add(this, &ShopOfferHUDItem::OnItemButtonClick);
}

void ShopOfferHUDItem::UpdateItem(std::string productId, const Sprite& sprite, Color backColor, Color textColor,
                                  float showTime) {
    currProductId = std::move(productId);
    currShowTime = showTime;
    iconImage->sprite = sprite;
    for (const Tintable& back : backs) back.Tint(backColor);
    timer.Tint(textColor);
    // AddUnique keeps a badge that is refilled while running from ticking twice a second.
    FrameUpdateEvent::OnSecondTick.AddUnique(this, &ShopOfferHUDItem::OnSecondTick);
    ShowLeftTime();
    showable->Show();
}

// The product id is left in place, since HideOfferItem still uses it by reference after this call
// when the time runs out.
void ShopOfferHUDItem::Release() {
    FrameUpdateEvent::OnSecondTick.Remove(this, &ShopOfferHUDItem::OnSecondTick);
    showable->HideImmediately();
    object->SetActive(false);
}

void ShopOfferHUDItem::OnItemButtonClick() {
    ShopWindowManager::OpenShopOfferWindow(currProductId);
}

void ShopOfferHUDItem::OnSecondTick() {
    if (ShowLeftTime() <= 0) ShopOfferWindowManager::HideOfferItem(currProductId);
}

float ShopOfferHUDItem::ShowLeftTime() {
    const float leftTime = ShopOfferWindowManager::GetLeftTime(currProductId, currShowTime);
    timerText->text = TextFormater::SecondsFormaterSmart(leftTime);
    return leftTime;
}

}  // namespace brimhold
