/*
 * Shows an owned item in a merge cell, and passes a tap on to MergeManager while the cell is
 * active and filled.
 */
#include "meta/merge/MergeEquipmentItem.h"

#include "meta/merge/MergeManager.h"

namespace brimhold {

ENGINE_REGISTER(MergeEquipmentItem)

void MergeEquipmentItem::UpdateItem(const OwnedItem& shown) {
    item = shown;
    object->name = fmt::format("Pick{}", item.uniqueId);
    // The glow started for the item before would otherwise go on.
    equipmentItem->ResetItem();
    equipmentItem->UpdateItem(item);
}

void MergeEquipmentItem::SetLocked(bool isLocked) {
    lockImage->SetActive(isLocked);
    button->interactable = !isLocked;
}

void MergeEquipmentItem::OnMergeEquipmentButtonClick() {
    if (CanAddToMerge()) MergeManager::AddToMerge(item.uniqueId);
}

}  // namespace brimhold
