/*
 * Rebuilds the reward grid from a stored list of unique ids, then sizes it and decides whether it
 * scrolls. Ids that are no longer owned are passed over.
 */
#include "meta/merge/RewardItemsContent.h"

#include "meta/inventory/views/EquipmentItem.h"

namespace brimhold {
namespace {

// Three rows show at once; a fourth makes the list scroll.
constexpr int RowsInView = 3;
constexpr int CellsPerRow = 4;
constexpr float RowSpacing = 5;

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
    const int shown = CountOf(items.InUse());
    // Up to 12 cells keep the height of three full rows, so 5 cells still get three. A 13th needs
    // a fourth row and makes the edges elastic.
    const int rows = shown < RowsInView * CellsPerRow ? RowsInView : RowsFor(shown, CellsPerRow);
    contentTransform->SetHeight((itemViewPrefab->Height() + RowSpacing) * static_cast<float>(rows));
    scrollRect->edges = shown > RowsInView * CellsPerRow ? ScrollView::Edges::Elastic : ScrollView::Edges::Clamped;
    scrollRect->SetVerticalPosition(1);
}

}  // namespace brimhold
