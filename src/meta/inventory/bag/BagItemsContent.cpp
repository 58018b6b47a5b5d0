/*
 * Fills a page with a cell for each owned item that the subclass accepts and that is not worn.
 * UpdateItems clears the list, adds cells in the inventory's sorted order, then sizes the page
 * from the cells in use.
 */
#include "meta/inventory/bag/BagItemsContent.h"

#include "meta/inventory/InventoryEquipmentManager.h"
#include "meta/inventory/InventoryManager.h"
#include "meta/inventory/bag/InventoryItem.h"

namespace brimhold {
namespace {

constexpr int CellsPerRow = 5;
constexpr float RowSpacing = 5;

}  // namespace

ENGINE_REGISTER(InventoryEquipmentContent)
ENGINE_REGISTER(InventoryWeaponEquipmentContent)
ENGINE_REGISTER(AlchemistContent)

void BagItemsContent::UpdateItems() {
    const OrderedMap<EquipmentType, int> equipped = InventoryEquipmentManager::GetInventoryEquipedItems();
    const std::vector<int> newItems = InventoryManager::GetNewInventoryItems();

    items.RemoveItems();
    for (const OwnedItem& item : OwnedItem::AllSorted()) {
        const EquipmentType type = item.design.Type();
        // The worn item is looked up by type: if the worn weapon has id 7, weapon 7 is skipped and
        // weapon 9 is listed.
        if (!CorrectEquipmentTypes(type) || equipped.ValueOr(type) == item.uniqueId) continue;
        const Ref<InventoryItem> cell = items.AddNewItem(itemViewPrefab, transform);
        cell->object->name = fmt::format("Item{}", item.uniqueId);
        cell->UpdateItem(item);
        Contains(newItems, item.uniqueId) ? cell->ActiveNew() : cell->DeactiveNew();
    }
    emptyHint->SetActive(items.InUse().empty());
    UpdateContentSize();
}

// Counts the cells in use, so it is right only after the list has been refilled.
void BagItemsContent::UpdateContentSize() {
    const int rows = RowsFor(CountOf(items.InUse()), CellsPerRow);
    // The gap belongs to the row height: cells 150 high take 155 a row.
    SetViewportHeight(rows, itemViewPrefab->Height() + RowSpacing);
}

}  // namespace brimhold
