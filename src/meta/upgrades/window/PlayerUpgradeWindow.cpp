/*
 * Connects the upgrade list and the resource counters to the stock while the window is open.
 * Initialization builds the rows and pairs the counters with resources; OpenWindow starts
 * listening to the stock, refreshes what may have changed while it was closed, and points out the
 * quest's row; CloseWindow stops listening.
 */
#include "meta/upgrades/window/PlayerUpgradeWindow.h"

#include "meta/quests/QuestManager.h"
#include "meta/upgrades/window/PlayerUpgradeContent.h"
#include "services/AdsManager.h"
#include "services/stock/Stock.h"
#include "ui/resources/NeedResourceItem.h"
#include "ui/tips/WindowTip.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {
namespace {

constexpr std::string_view EventName = "Upgrade";

}  // namespace

ENGINE_REGISTER(PlayerUpgradeWindow)

void PlayerUpgradeWindow::Initialization(WindowType type) {
    WindowBase::Initialization(type);
    backTapCloseButton->onClick.Add(this, [this] { WindowManager::CloseWindow(this); });

    content->Construct(windowTip);
    content->Init();
    content->UpdateItems();

    const std::vector<Ref<NeedResourceItem>> cells = object->GetAllInChildren<NeedResourceItem>();
    // Pairs by position and stops at the shorter list, so with 3 resources and 2 cells the third
    // gets no counter.
    for (int index = 0; HasIndex(cells, index) && HasIndex(UpgradeResources, index); ++index) {
        needResourceItems[UpgradeResources[index]] = cells[index];
    }
    UpdateNeedResourcePanel();
}

void PlayerUpgradeWindow::OpenWindow() {
    Stock::OnAddResource.AddUnique(this, &PlayerUpgradeWindow::OnUpdateStock);
    Stock::OnTakeResource.AddUnique(this, &PlayerUpgradeWindow::OnUpdateStock);
    content->UpdateItems();
    UpdateNeedResourcePanel();
    // Must follow UpdateItems, which resets each row and would end the glow.
    OpenWindowTutorial();
    Show();
    AdsManager::TryShowInterstitialAd();
}

void PlayerUpgradeWindow::CloseWindow() {
    Stock::OnAddResource.Remove(this, &PlayerUpgradeWindow::OnUpdateStock);
    Stock::OnTakeResource.Remove(this, &PlayerUpgradeWindow::OnUpdateStock);
    Hide();
}

bool PlayerUpgradeWindow::IsNeedShowTutorial(const QuestData& quest) {
    return quest.QuestEvents.EventName == EventName;
}

void PlayerUpgradeWindow::UpdateNeedResourcePanel() {
    for (const auto& [resource, cell] : needResourceItems) cell->UpdateItem(resource, Stock::GetCount(resource));
}

void PlayerUpgradeWindow::OpenWindowTutorial() {
    const QuestData* quest = QuestManager::GetCurrentQuestData();
    if (quest && IsNeedShowTutorial(*quest)) content->GlowItem(QuestEvents::IdOf(quest->QuestEvents.SecondName));
}

void PlayerUpgradeWindow::OnUpdateStock(int id, int) {
    // Any resource may be part of a price, so the rows are refreshed even when the panel has no
    // counter for it.
    content->UpdateCostItems();
    const Ref<NeedResourceItem> cell = needResourceItems.ValueOr(id);
    if (!cell) return;
    UpdateNeedResourcePanel();
    cell->PlayPumpAnim();
}

}  // namespace brimhold
