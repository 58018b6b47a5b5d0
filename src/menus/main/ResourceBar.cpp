/*
 * Shows the stock's count for each id in a list, one item per id in list order. While it follows
 * the stock, every addition or withdrawal updates and animates the items of that resource. It
 * follows while the battle window is open or after a caller has asked for a list, and stops when
 * that window closes or the defaults are restored.
 */
#include "menus/main/ResourceBar.h"

#include "services/stock/Stock.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {

ENGINE_REGISTER(ResourceBar)

void ResourceBar::OnStart() {
    // Items that are switched off must be found too, or the bar could not use them for longer
    // lists.
    items = object->GetAllInChildren<ResourceBarItem>(Include::Inactive);
    // This only reads the counts once; following starts with the battle window or with
    // UpdateResources.
    UpdateBar(defaultResIds);
    WindowManager::OnOpenWindow.Add(this, &ResourceBar::OnOpenWindow);
    WindowManager::OnCloseWindow.Add(this, &ResourceBar::OnCloseWindow);
}

void ResourceBar::UpdateResources(int resourceId) {
    // A copy, so that the defaults themselves do not grow.
    std::vector<int> resourceIds = defaultResIds;
    resourceIds.push_back(resourceId);
    UpdateResources(std::move(resourceIds));
}

void ResourceBar::UpdateResources(std::vector<int> resourceIds) {
    FollowStock();
    UpdateBar(std::move(resourceIds));
}

void ResourceBar::ResetToDefaultResources() {
    IgnoreStock();
    UpdateBar(defaultResIds);
}

void ResourceBar::OnOpenWindow(WindowType windowType) {
    if (windowType != WindowType::BattleWindow) return;
    FollowStock();
    // The stock may have changed while the bar was not following it.
    UpdateItems();
}

void ResourceBar::OnCloseWindow(WindowType windowType) {
    if (windowType == WindowType::BattleWindow) IgnoreStock();
}

void ResourceBar::FollowStock() {
    // Following can be asked for repeatedly, and a second listener would play the animation twice
    // for one change.
    Stock::OnAddResource.AddUnique(this, &ResourceBar::OnStockChange);
    Stock::OnTakeResource.AddUnique(this, &ResourceBar::OnStockChange);
}

void ResourceBar::IgnoreStock() {
    Stock::OnAddResource.RemoveAll(this);
    Stock::OnTakeResource.RemoveAll(this);
}

void ResourceBar::UpdateBar(std::vector<int> resourceIds) {
    currResIds = std::move(resourceIds);
    // Everything is hidden first because the new list may be shorter: going from three ids to two
    // would otherwise leave the third item on show.
    ResetItems();
    UpdateItems();
}

void ResourceBar::UpdateCurrResourceItem(int id) {
    for (const Ref<ResourceBarItem>& item : items) {
        // A hidden item still holds its last id, so the id alone is not enough. The loop goes on
        // after a match, which covers an id listed twice.
        if (!item->object->IsActiveSelf() || item->GetCurrId() != id) continue;
        item->UpdateItem(id, Stock::GetCount(id));
        item->PlayAnim();
    }
}

void ResourceBar::ResetItems() {
    for (const Ref<ResourceBarItem>& item : items) item->ActiveItem(false);
}

void ResourceBar::UpdateItems() {
    // Ids beyond the number of items are not shown.
    for (int i = 0; i < CountOf(currResIds) && i < CountOf(items); ++i) {
        items[i]->UpdateItem(currResIds[i], Stock::GetCount(currResIds[i]));
        items[i]->ActiveItem(true);
    }
}

}  // namespace brimhold
