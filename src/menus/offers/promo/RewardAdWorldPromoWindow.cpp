/*
 * Fills the parts of a promotion panel and routes its button clicks back to the caller. Cleanup
 * leaves the panel empty; the Update methods then each switch on the part they fill, and those for
 * buttons with an action keep it for later. A click goes to Answer, which runs that action and
 * asks the controller to close the window, and closing leads back to Cleanup. The Update methods
 * do not clear away what an earlier one showed, so a refill with different parts needs a Cleanup
 * first.
 */
#include "menus/offers/promo/RewardAdWorldPromoWindow.h"

#include "data/entities/EntitiesDataManager.h"
#include "data/records/EquipmentRecords.h"
#include "menus/offers/promo/RewardAdWorldPromoWindowController.h"
#include "services/SpriteManager.h"
#include "services/stock/Stock.h"
#include "ui/resources/CostItem.h"
#include "ui/resources/RewardAdWorldPromoItem.h"
#include "ui/text/TextFormater.h"
#include "ui/widgets/ButtonActive.h"
#include "ui/widgets/FillCells.h"
#include "ui/widgets/WatchRewardedButton.h"

namespace brimhold {
namespace {

constexpr int FewRewards = 3;
constexpr float FewRewardsScale = 1.45f;
constexpr float ManyRewardsScale = 1.2f;

void ShowReward(RewardAdWorldPromoItem& cell, std::pair<int, int> reward) {
    const auto [id, count] = reward;
    cell.UpdateItem(SpriteManager::GetEntitySprite(id), count);
    if (const auto* rarity = EntitiesDataManager::FindComponent<RarityTypeComponent>(id)) {
        cell.UpdateRareImage(rarity->RarityType);
    }
}

}  // namespace

ENGINE_REGISTER(RewardAdWorldPromoWindow)

void RewardAdWorldPromoWindow::OnCreate() {
    // The cells are looked up among inactive objects too, so the grid may be hidden at this point.
    items = object->GetAllInChildren<RewardAdWorldPromoItem>(Include::Inactive);
    for (const auto& button : {rewardedButton, rewardedButtonOne}) button->Init([this] { OnRewardedButtonClick(); });
    freeButton->onClick.Add(this, &RewardAdWorldPromoWindow::OnFreeButtonClick);
    purchaseButton->onClick.Add(this, &RewardAdWorldPromoWindow::OnPurchaseButtonClick);
    Cleanup();
}

void RewardAdWorldPromoWindow::UpdateContent(std::string title, std::string description, const Sprite& sprite,
                                             int count) {
    titleText->text = std::move(title);
    descriptionText->text = std::move(description);
    iconImage->sprite = sprite;
    countText->text = TextFormater::CountTextToThousand(count);
    countText->object->SetActive(count > 0);
    defaultGO->SetActive(true);
}

void RewardAdWorldPromoWindow::UpdateContent(std::string title, const OrderedMap<int, int>& rewards) {
    titleText->text = std::move(title);
    FillCells(items, rewards, &ShowReward);
    // Few rewards get larger cells: 3 give a scale of 1.45, 4 give 1.2. What counts is the number
    // of rewards passed in, not the number of cells.
    rewardGridGO->transform->SetLocalScale(Vec3(CountOf(rewards) <= FewRewards ? FewRewardsScale : ManyRewardsScale));
    rewardGridGO->SetActive(true);
}

void RewardAdWorldPromoWindow::UpdateRewardButton(Action onCompleteWatchReward, const std::string& adPlacement,
                                                  const Sprite& iconSprite, const std::string& buttonTitle,
                                                  bool oneButton) {
    onCompleteWatchRewardAction = std::move(onCompleteWatchReward);
    // Both variants are filled alike, so `oneButton` only decides which of them is visible.
    for (const auto& button : {rewardedButton, rewardedButtonOne}) {
        button->UpdateButton(adPlacement, buttonTitle, iconSprite);
    }
    rewardedButtonOne->object->SetActive(oneButton);
    rewardedButton->object->SetActive(!oneButton);
}

void RewardAdWorldPromoWindow::UpdateFreeButton(Action onFreeButtonClick, std::string freeButtonTitle) {
    onFreeButtonClickAction = std::move(onFreeButtonClick);
    freeButtonText->text = std::move(freeButtonTitle);
    freeButton->object->SetActive(true);
}

void RewardAdWorldPromoWindow::UpdateDescriptionButton(std::string buttonTitle) {
    descriptionButtonText->text = std::move(buttonTitle);
    descriptionButton->SetActive(true);
}

void RewardAdWorldPromoWindow::UpdatePurchaseButton(Action onPurchaseButtonClick, Cost cost) {
    onPurchaseButtonClickAction = std::move(onPurchaseButtonClick);
    purchaseButtonCost->UpdateItem(cost.ResourceType, cost.Count);
    purchaseButton->object->SetActive(true);
    // The stock is compared once, here; a later change in it shows only after another call.
    purchaseButtonActive->ActiveButton(Stock::IsEnough(cost));
}

void RewardAdWorldPromoWindow::Cleanup() {
    // Dropping the actions also releases whatever they captured. The title is not touched and
    // keeps its text until the next UpdateContent.
    onCompleteWatchRewardAction = onFreeButtonClickAction = onPurchaseButtonClickAction = nullptr;
    for (const Ref<SceneObject>& part : {rewardGridGO, defaultGO, purchaseButton->object, freeButton->object,
                                         rewardedButton->object, rewardedButtonOne->object, descriptionButton}) {
        part->SetActive(false);
    }
}

// The action comes as a copy, so it stays alive even if it closes the window itself, which empties
// the stored one. It runs before the closing, so anything it puts in the window is wiped again.
void RewardAdWorldPromoWindow::Answer(Action action) {
    if (action) action();
    RewardAdWorldPromoWindowController::Instance()->CloseWindow();
}

}  // namespace brimhold
