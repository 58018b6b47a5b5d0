/*
 * Keeps the shop button's mark and glow in step with window, shop and quest events. News and
 * unclaimed rewards can only set the mark; closing the shop is what clears it.
 */
#include "menus/shop/window/OpenShopWindow.h"

#include "menus/shop/ShopWindowManager.h"
#include "meta/quests/QuestManager.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {

ENGINE_REGISTER(OpenShopWindow)

void OpenShopWindow::OnStart() {
    WindowManager::OnOpenWindow.Add(this, &OpenShopWindow::OnOpenWindow);
    WindowManager::OnCloseWindow.Add(this, &OpenShopWindow::OnCloseWindow);
    ShopWindowManager::OnShopInformNew.Add(this, &OpenShopWindow::OnShopInformNew);
    ShopWindowManager::OnFreeClaimsReturn.Add(this, &OpenShopWindow::CheckFreeShopItems);

    const bool isOpen = QuestManager::IsCompleteQuest(StartQuestId);
    showable->SetShown(isOpen);
    // The quest event matters only while the button is still hidden. OnCompleteQuest drops the
    // subscription once its quest arrives, so the reveal runs once.
    if (!isOpen) QuestManager::OnCompleteQuest.Add(this, &OpenShopWindow::OnCompleteQuest);
    CheckFreeShopItems();
}

void OpenShopWindow::CheckFreeShopItems() {
    const auto isUnclaimed = [](const auto& claims) { return claims.second <= 0; };
    if (std::ranges::any_of(ShopWindowManager::GetSave().ShopFreeDailyRewards, isUnclaimed)) OnShopInformNew();
}

void OpenShopWindow::OnCompleteQuest(const QuestData& quest, int /*index*/) {
    if (quest.QuestId != StartQuestId) return;
    showable->Show();
    PlayGlow();
    OnShopInformNew();
    QuestManager::OnCompleteQuest.Remove(this, &OpenShopWindow::OnCompleteQuest);
}

void OpenShopWindow::OnOpenWindow(WindowType type) {
    if (type == WindowType::ShopWindow) glow->StopGlowAnim();
}

void OpenShopWindow::OnCloseWindow(WindowType type) {
    if (type != WindowType::ShopWindow) return;
    newImage->SetActive(false);
    glow->StopGlowAnim();
    // This has to come after the mark is cleared: a free reward that is still unclaimed then puts
    // it straight back.
    CheckFreeShopItems();
}

}  // namespace brimhold
