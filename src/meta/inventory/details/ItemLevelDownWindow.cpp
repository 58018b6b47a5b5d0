/*
 * Shows an owned item next to the same item at its first level, with the refund below, and on
 * confirmation passes the item's id and that refund to InventoryManager. OpenWindowData has to
 * store both before it opens the window, because OpenWindow draws from those fields alone.
 */
#include "meta/inventory/details/ItemLevelDownWindow.h"

#include "meta/inventory/InventoryManager.h"
#include "meta/inventory/views/EquipmentItem.h"
#include "meta/inventory/views/ResourceItem.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {

ENGINE_REGISTER(ItemLevelDownWindow)

void ItemLevelDownWindow::Initialization(WindowType type) {
    EquipmentWindow::Initialization(type);
    refuandItems = object->GetAllInChildren<ResourceItem>();
    levelDownButton->onClick.Add(this, &ItemLevelDownWindow::OnLevelDownButtonClick);
}

void ItemLevelDownWindow::OpenWindowData(int uniqueId, CostData costData) {
    const std::optional<OwnedItem> found = OwnedItem::Find(uniqueId);
    if (!found) return;
    item = *found;
    refundCostData = std::move(costData);
    WindowManager::OpenWindow(GetWindowType());
}

void ItemLevelDownWindow::OpenWindow() {
    UpdateWindow();
    Show();
}

void ItemLevelDownWindow::CloseWindow() {
    Hide();
    item = {};
}

void ItemLevelDownWindow::UpdateWindow() {
    equipmentItem->UpdateItem(item);
    // Level 0 is the first one and reads "lv.1", since EquipmentItem adds one.
    refaundEquipmentItem->UpdateItem(item.design.Rarity(), 0, item.design.Icon());
    ResourceItem::ShowCosts(refuandItems, refundCostData);
}

void ItemLevelDownWindow::OnLevelDownButtonClick() {
    // Comes before the closing, because CloseWindow empties the item and its id with it.
    InventoryManager::LevelDownItem(item.uniqueId, refundCostData);
    OnCloseButtonClick();
}

}  // namespace brimhold
