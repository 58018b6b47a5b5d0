/*
 * Declares a slot whose unique id alone tells whether it is taken; the panel fills and empties it,
 * and a tap empties it too.
 */
#pragma once

#include "engine/ui/Button.h"
#include "meta/inventory/views/EquipmentItem.h"
#include "ui/widgets/ShowableComponent.h"

namespace brimhold {

/// Holds one picked item. A tap puts it back.
class MergeSlotItem : public Component {
public:
    // Zero marks a free slot, so a picked item must have another id.
    int UniqueId = 0;

    bool IsFree() const { return UniqueId == 0; }
    bool CanRemoveFromMerge() const { return !IsFree(); }
    void UpdateItem(const OwnedItem& item);
    void ResetItem();

private:
    void OnCreate() override { button->onClick.Add(this, &MergeSlotItem::OnMergeSlotButtonClick); }
    void OnMergeSlotButtonClick();

    Ref<EquipmentItem> equipmentItem;
    Ref<Button> button;
    Ref<ShowableComponent> showableItem;

    ENGINE_COMPONENT(MergeSlotItem, Component, (equipmentItem, button, showableItem))
};

}  // namespace brimhold
