#pragma once

#include "engine/ui/Button.h"
#include "meta/inventory/views/EquipmentItem.h"

namespace brimhold {

/// An item in the merge window's grid. A tap picks it, unless it is locked.
class MergeEquipmentItem : public Component {
public:
    const OwnedItem& Item() const { return item; }

    void UpdateItem(const OwnedItem& shown);
    void SetLocked(bool isLocked);
    void GlowAnim() { equipmentItem->GlowAnim(); }

private:
    void OnCreate() override { button->onClick.Add(this, &MergeEquipmentItem::OnMergeEquipmentButtonClick); }
    void OnMergeEquipmentButtonClick();

    Ref<EquipmentItem> equipmentItem;
    Ref<Button> button;
    Ref<SceneObject> lockImage;

    OwnedItem item;

    ENGINE_COMPONENT(MergeEquipmentItem, Component, (equipmentItem, button, lockImage))
};

}  // namespace brimhold
