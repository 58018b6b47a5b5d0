#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"
#include "meta/inventory/views/CellList.h"
#include "ui/windows/WindowContent.h"

namespace brimhold {

class EquipmentItem;

/// The grid of newly gained items. A few stand in the middle of the view; many scroll.
class RewardItemsContent : public WindowContent {
public:
    void Init() override {}
    void CreateItems() override {}
    void UpdateItems() override;
    void UpdateItems(std::vector<int> inventoryItems);
    void UpdateContentSize() override;

private:
    Ref<ScrollView> scrollRect;

    CellList<EquipmentItem> items;
    std::vector<int> contentInventoryItems;

    ENGINE_COMPONENT(RewardItemsContent, WindowContent, (scrollRect))
};

}  // namespace brimhold
