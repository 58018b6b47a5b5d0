#include "meta/merge/RewardItemsContent.h"

#include "engine/ui/GridLayout.h"
#include "meta/inventory/views/EquipmentItem.h"

namespace brimhold {
namespace {

constexpr int RowsInView = 3;

}  // namespace

ENGINE_REGISTER(RewardItemsContent)

void RewardItemsContent::UpdateItems(std::vector<int> inventoryItems) {
    contentInventoryItems = std::move(inventoryItems);
    UpdateItems();
}

void RewardItemsContent::UpdateItems() {
    items.RemoveItems();
    for (const int uniqueId : contentInventoryItems) {
        if (const auto item = OwnedItem::Find(uniqueId)) items.AddNewItem(itemViewPrefab, transform)->UpdateItem(*item);
    }
    UpdateContentSize();
}

void RewardItemsContent::UpdateContentSize() {
    const Ref<GridLayout> grid = object->Get<GridLayout>();
    const int columns = grid->ColumnCount();
    const int rows = std::max((CountOf(items.InUse()) + columns - 1) / columns, RowsInView);
    contentTransform->SetHeight((grid->cellSize.y + grid->spacing.y) * static_cast<float>(rows));
    scrollRect->edges = rows > RowsInView ? ScrollView::Edges::Elastic : ScrollView::Edges::Clamped;
    scrollRect->SetVerticalPosition(1);
}

}  // namespace brimhold
