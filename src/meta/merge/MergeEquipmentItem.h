/*
 * Keeps a copy of the item a merge cell shows, along with the cell's lock and glow. Locking works
 * through the button alone, so CanAddToMerge can still be true for a locked cell.
 */
#pragma once

#include "engine/ui/Button.h"
#include "meta/inventory/views/EquipmentItem.h"

namespace brimhold {

/// An item in the merge window's grid. A tap picks it, unless it is locked.
class MergeEquipmentItem : public Component {
public:
    const OwnedItem& Item() const { return item; }

    void UpdateItem(const OwnedItem& shown);
    void LockImage() { SetLocked(true); }
    void UnlockImage() { SetLocked(false); }
    // An id of 0 stands for no item.
    bool CanAddToMerge() const { return object->IsActiveSelf() && item.uniqueId != 0; }
    void GlowAnim() { equipmentItem->GlowAnim(); }

private:
    void OnCreate() override { button->onClick.Add(this, &MergeEquipmentItem::OnMergeEquipmentButtonClick); }
    void OnMergeEquipmentButtonClick();
    void SetLocked(bool isLocked);

    Ref<EquipmentItem> equipmentItem;
    Ref<Button> button;
    Ref<SceneObject> lockImage;

    // A copy, so a new level shows only after the next UpdateItem.
    OwnedItem item;

    ENGINE_COMPONENT(MergeEquipmentItem, Component, (equipmentItem, button, lockImage))
};

}  // namespace brimhold
