/*
 * Shows a picked item in its slot and hands it back to MergeManager on a tap.
 */
#include "meta/merge/MergeSlotItem.h"

#include "meta/merge/MergeManager.h"

namespace brimhold {

ENGINE_REGISTER(MergeSlotItem)

void MergeSlotItem::UpdateItem(const OwnedItem& item) {
    UniqueId = item.uniqueId;
    equipmentItem->UpdateItem(item);
    showableItem->Show();
}

void MergeSlotItem::ResetItem() {
    UniqueId = 0;
    showableItem->Hide();
}

void MergeSlotItem::OnMergeSlotButtonClick() {
    if (!CanRemoveFromMerge()) return;
    // This must come before ResetItem, which sets the id to 0.
    MergeManager::RemoveFromMerge(UniqueId);
    ResetItem();
}

}  // namespace brimhold
