/*
 * Lists the resources that the stock holds and explains one when it is tapped. UpdateItems
 * rebuilds the cells and the empty hint but leaves the height alone; the panel calls
 * UpdateContentSize when it opens the page.
 */
#include "meta/inventory/bag/ResourceContent.h"

#include "data/records/ResourceRecords.h"
#include "meta/inventory/views/DescriptionTip.h"
#include "meta/inventory/views/ResourceItem.h"
#include "services/stock/Stock.h"

namespace brimhold {
namespace {

constexpr int CellsPerRow = 4;

}  // namespace

ENGINE_REGISTER(ResourceContent)

void ResourceContent::UpdateItems() {
    items.RemoveItems();
    for (const int id : EntitiesDataManager::GetEntitiesByTypeIds(EntityType::Resource)) {
        // A resource needs both the inventory component and a count above 0; one that has run out
        // gets no cell.
        if (EntitiesDataManager::HasComponent<StockInventoryComponent>(id) && IsResourceHasOnStock(id)) AddNewItem(id);
    }
    emptyHint->SetActive(items.InUse().empty());
}

void ResourceContent::UpdateContentSize() {
    // With 8 cells made and 4 in use this gives 2 rows, not 1.
    SetViewportHeight(RowsFor(items.MadeCount(), CellsPerRow), itemViewPrefab->Height());
}

bool ResourceContent::IsResourceHasOnStock(int itemId) {
    return Stock::GetCount(itemId) > 0;
}

void ResourceContent::AddNewItem(int itemId) {
    const Ref<ResourceItem> cell = items.AddNewItem(itemViewPrefab, transform);
    cell->object->name = fmt::format("Resource{}", itemId);
    // The tapped cell is passed back, so the tip can take its text from the cell's id and its
    // place from the cell.
    cell->Init(itemId, [this](Ref<ResourceItem> tapped) { ShowWindowTio(tapped); });
    cell->UpdateItem(itemId, Stock::GetCount(itemId));
}

void ResourceContent::ShowWindowTio(Ref<ResourceItem> resourceItem) {
    windowTip->ShowTip(DescriptionOf(resourceItem->ItemId), resourceItem->transform->Position(), DescriptionTipSeconds);
}

}  // namespace brimhold
