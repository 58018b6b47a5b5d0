#pragma once

#include <vector>

#include "meta/inventory/OwnedItem.h"
#include "meta/inventory/views/EquipmentWindow.h"

namespace brimhold {

class EquipmentItem;
class ResourceItem;

/// Asks before an item goes back to its first level, and shows the refund.
class ItemLevelDownWindow : public EquipmentWindow {
public:
    void Initialization(WindowType type) override;
    /// Does nothing for an item that is not owned.
    void OpenWindowData(int uniqueId, CostData costData);
    void OpenWindow() override;
    void CloseWindow() override;

private:
    void UpdateWindow();
    void OnLevelDownButtonClick();

    Ref<Button> levelDownButton;
    // The item before and after.
    Ref<EquipmentItem> equipmentItem;
    Ref<EquipmentItem> refaundEquipmentItem;

    std::vector<Ref<ResourceItem>> refuandItems;
    OwnedItem item;
    CostData refundCostData;

    ENGINE_COMPONENT(ItemLevelDownWindow, EquipmentWindow, (levelDownButton, equipmentItem, refaundEquipmentItem))
};

}  // namespace brimhold
