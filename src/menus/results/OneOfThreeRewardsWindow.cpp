/*
 * Lets the player turn one of three cards and shows the same reward whichever it is.
 * OpenWindowData stores the reward and the callback before it asks WindowManager to open the
 * window, since a tap reads them later. The first tap flips its card, shrinks the others and
 * brings in the continue button, which closes the window and runs the callback.
 */
#include "menus/results/OneOfThreeRewardsWindow.h"

#include "ui/windows/WindowManager.h"

namespace brimhold {

ENGINE_REGISTER(OneOfThreeRewardsWindow)

void OneOfThreeRewardsWindow::Initialization(WindowType type) {
    WindowBase::Initialization(type);
    items = object->GetAllInChildren<OneOfThreeRewardItem>();
    for (int i = 0; i < CountOf(items); ++i) items[i]->Init(i, [this](int index) { OnOpenButtonClick(index); });
    continueButton->onClick.Add(this, &OneOfThreeRewardsWindow::OnContinueButtonClick);
    anim->Hide();
}

void OneOfThreeRewardsWindow::OpenWindowData(int specialRewardId, int specialRewardCount,
                                             std::function<void()> onComplete) {
    currSpecialRewardId = specialRewardId;
    currSpecialRewardCount = specialRewardCount;
    onCompleteAction = std::move(onComplete);
    WindowManager::OpenWindow(WindowType::OneOfThreeRewardsWindow);
}

void OneOfThreeRewardsWindow::OpenWindow() {
    continueButtonShowable->Hide();
    scrollAnim->PlayAnim();
    // Has to come before PlayItemsAnim, which saves each card's current pose as the one to float
    // around.
    ResetItems();
    ShowImmediately();
    anim->Show();
    PlayItemsAnim();
}

void OneOfThreeRewardsWindow::CloseWindow() {
    HideImmediately();
    continueButtonShowable->HideImmediately();
    scrollAnim->StopAnim();
    StopItemsAnim();
    anim->Hide();
}

void OneOfThreeRewardsWindow::OnOpenButtonClick(int index) {
    // One turned card ends the choice until ResetItems clears the flags.
    if (std::ranges::any_of(items, [](auto item) { return item->IsShow(); })) return;
    Block();
    items[index]->UpdateItemToReward(currSpecialRewardId, currSpecialRewardCount);
    for (const Ref<OneOfThreeRewardItem>& item : items) {
        if (item != items[index]) item->PlayScale();
    }
    // Input blocked above comes back only through this callback, once the button is shown.
    continueButtonShowable->Show([this] { UnBlock(); });
}

void OneOfThreeRewardsWindow::OnContinueButtonClick() {
    for (const Ref<OneOfThreeRewardItem>& item : items) item->PlayScale();
    WindowManager::CloseWindow(this);
    // The callback is taken out before it runs, so a second click finds it empty and it can't run
    // twice.
    if (const auto onComplete = std::exchange(onCompleteAction, {})) onComplete();
}

void OneOfThreeRewardsWindow::ResetItems() {
    for (const Ref<OneOfThreeRewardItem>& item : items) item->ResetItem();
}

void OneOfThreeRewardsWindow::PlayItemsAnim() {
    for (const Ref<OneOfThreeRewardItem>& item : items) item->PlayAnim();
}

void OneOfThreeRewardsWindow::StopItemsAnim() {
    for (const Ref<OneOfThreeRewardItem>& item : items) item->StopAnim();
}

}  // namespace brimhold
