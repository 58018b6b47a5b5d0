/*
 * Hands out a free amount and switches between two faces: the purchase button until the reward is
 * taken, the rewarded button afterwards. Both end in Claim, which passes on the amount last shown
 * and then refreshes the widget, so that UpdateItem alone works out the face and the claims left.
 */
#include "menus/shop/items/ShopWindowItemFree.h"

#include "menus/shop/ShopAmounts.h"
#include "menus/shop/ShopWindowManager.h"
#include "ui/text/TextFormater.h"
#include "ui/widgets/WatchRewardedButton.h"

namespace brimhold {

ENGINE_REGISTER(ShopWindowItemFree)

void ShopWindowItemFree::Init(ShopWindowTabType tabType, const ShopWindowTabItemData& item) {
    ShopWindowItemBase::Init(tabType, item);
    watchRewardedButton->Init([this] { OnWatchReward(); });
    ShowAmount(item.GetCount());
}

void ShopWindowItemFree::UpdateItem() {
    ShopWindowItemBase::UpdateItem();

    const bool isTaken = ShopWindowManager::IsTakeFreeDailyReward(data->Id);
    const int claims = ShopWindowManager::GetWatchCountFreeDailyReward(data->Id);
    // The added 1 allows for the claim that needs no advertisement: with a limit of 3, 1 claim
    // leaves 3 and 4 claims leave 0. A limit of 0 keeps the rewarded button working, and its text
    // then carries no number.
    const int adsLeft = SaturatingAdd(SaturatingSubtract(data->CountAdWatch, claims), 1);
    if (adsLeft <= 0 && data->CountAdWatch != 0) {
        watchRewardedButton->StopWork();
    } else {
        watchRewardedButton->StartWork();
    }
    priceText->text = isTaken && adsLeft > 0 ? fmt::format("FREE ({})", adsLeft) : "FREE";
    ShowButtons(isTaken);

    if (data->NeedScale) ShowAmount(ShopAmounts::Given(data->Count, data->CurrentScale()));
}

void ShopWindowItemFree::Claim() {
    ShopWindowManager::PurchaseFree(data->Id, scaleCount);
    UpdateItem();
}

void ShopWindowItemFree::ShowAmount(int count) {
    scaleCount = count;
    SetDescription(TextFormater::CountTextToThousand(count));
}

void ShopWindowItemFree::ShowButtons(bool isTaken) {
    // The object itself stays active, so that the price text it carries can still be seen once the
    // button is off.
    purchaseButton->SetEnabled(!isTaken);
    purchaseButton->Face()->SetEnabled(!isTaken);
    watchRewardedButton->object->SetActive(isTaken);
    if (adImage) adImage->SetActive(isTaken);

    // The purchase button carries the price text, which then rides on the rewarded button, behind that one's children.
    const Ref<Transform> holder = isTaken ? watchRewardedButton->transform : transform;
    if (purchaseButton->transform->Parent() == holder) return;
    purchaseButton->transform->SetParent(holder);
    if (isTaken) purchaseButton->transform->MoveToFirst();
}

}  // namespace brimhold
