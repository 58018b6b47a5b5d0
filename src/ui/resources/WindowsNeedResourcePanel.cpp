/*
 * Keeps the resource strip in step with the window on top. Opening a window looks up its resources
 * in a fixed table and shows or hides the strip; closing one does the same for the window beneath,
 * except for the dynamic kinds, which get the previous list back. While the strip follows the
 * stock, each change refreshes the counts and pumps the matching cell.
 */
#include "ui/resources/WindowsNeedResourcePanel.h"

#include "services/stock/StaticIds.h"
#include "services/stock/Stock.h"
#include "ui/SceneSingleton.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {
namespace {

constexpr float BackGapPerItem = 10;

SceneSingleton<WindowsNeedResourcePanel> instance;

}  // namespace

ENGINE_REGISTER(WindowsNeedResourcePanel)

Ref<WindowsNeedResourcePanel> WindowsNeedResourcePanel::Instance() {
    return instance.Get();
}

void WindowsNeedResourcePanel::OnCreate() {
    // Inactive cells count too, because UpdateItems switches cells off and on as the list changes.
    items = object->GetAllInChildren<NeedResourceItem>(Include::Inactive);
    BuildTable();
    WindowManager::OnOpenWindow.Add(this, &WindowsNeedResourcePanel::OnOpenWindow);
    WindowManager::OnCloseWindow.Add(this, &WindowsNeedResourcePanel::OnCloseWindow);
    if (!items.empty()) itemWidth = RectTransform::Of(*items.front()).Width();
}

void WindowsNeedResourcePanel::BuildTable() {
    using namespace StaticIds;
    // Each of these windows spends its resources by its own code, so the list stands here rather than in content.
    windowsResourcePanel = {
        {WindowType::PersonageUpgradeWindow, {Gold, Wood, Crystal}},
        {WindowType::InventoryItemInfoWindow, {Gold}},
        {WindowType::WeaponsWindow, {Gold, WeaponBlueprint}},
        {WindowType::FortuneWheelWindow, {Wood, Crystal, Ticket}},
        {WindowType::PlayerClassUpgradeWindow,
         {CommonUpgradeToken, RareUpgradeToken, MythicUpgradeToken, LegendaryUpgradeToken}},
        {WindowType::PlayerSpellCraftWindow, {CraftScroll}},
        {WindowType::ShopWindow, {Gem, Gold}},
    };
}

void WindowsNeedResourcePanel::ShowPanel(std::vector<int> resourceIds) {
    // ShowPanel can run again before a window closes, so the handlers are added uniquely; a second
    // copy would pump the cell twice for one change.
    Stock::OnAddResource.AddUnique(this, &WindowsNeedResourcePanel::OnStockChange);
    Stock::OnTakeResource.AddUnique(this, &WindowsNeedResourcePanel::OnStockChange);
    UpdatePanel(std::move(resourceIds));
    showable->Show();
}

Ref<NeedResourceItem> WindowsNeedResourcePanel::GetItem(int id) const {
    const auto listed = std::ranges::find(currResIds, id);
    // The position in currResIds is also the cell's index, which holds because UpdatePanel cuts
    // the list to the number of cells.
    return listed == currResIds.end() ? nullptr : items[listed - currResIds.begin()];
}

void WindowsNeedResourcePanel::OnOpenWindow(WindowType window) {
    // Saved before ShowPanel replaces it. Hiding does not clear currResIds, so this is the last
    // list shown even if the strip is hidden by now.
    prevResIds = currResIds;
    if (NeedShowPanel(window)) {
        ShowPanel(windowsResourcePanel.at(window));
    } else {
        HidePanel();
    }
}

void WindowsNeedResourcePanel::OnCloseWindow() {
    Stock::OnAddResource.RemoveAll(this);
    Stock::OnTakeResource.RemoveAll(this);
    HidePanel();

    const Ref<WindowBase> top = WindowManager::GetCurrentWindow();
    if (!top) return;
    // The table has no entry for these kinds by default, so their list comes from prevResIds. If
    // the shop opens over a building upgrade, its Gem and Gold give way to the upgrade's list
    // again on closing.
    if (Contains(dynamicWiwndows, top->GetWindowType())) {
        ShowPanel(prevResIds);
    } else {
        OnOpenWindow(top->GetWindowType());
    }
}

void WindowsNeedResourcePanel::OnStockChange(int id, int /*count*/) {
    UpdateItems();
    if (const Ref<NeedResourceItem> item = GetItem(id)) item->PlayPumpAnim();
}

void WindowsNeedResourcePanel::UpdatePanel(std::vector<int> resourceIds) {
    currResIds = std::move(resourceIds);
    currResIds.resize(std::min(currResIds.size(), items.size()));
    // Compared after the cut above, so the narrow spacing goes by the cells really shown.
    grid->spacing = CountOf(currResIds) == MaxCount ? MaxCountSpacing : DefaultSpacing;
    // With an offset of 120 and cells 100 wide, two resources give 120 + 2 * 110 = 340.
    back->SetWidth(backOffset + (itemWidth + BackGapPerItem) * static_cast<float>(currResIds.size()));
    UpdateItems();
    // Icons may be sent flying to a cell in this very frame.
    grid->Arrange();
}

void WindowsNeedResourcePanel::UpdateItems() {
    for (int index = 0; index < CountOf(items); ++index) {
        const bool isUsed = HasIndex(currResIds, index);
        if (isUsed) items[index]->UpdateItem(currResIds[index], Stock::GetCount(currResIds[index]));
        items[index]->ActiveItem(isUsed);
    }
}

}  // namespace brimhold
