#pragma once

#include "meta/inventory/InventoryEquipmentSave.h"
#include "meta/inventory/bag/InventoryItem.h"

namespace brimhold {

/// One equipment slot. Unlike a cell of the bag it can be empty, and it opens a weapon's window too.
class PersonageItem : public InventoryItem {
public:
    InventoryEquipmentSlotType SlotType = InventoryEquipmentSlotType::None;

    void Init();
    /// 0 empties it.
    void UpdateItem(int uniqueId);
    void ResetItem();

private:
    void OpenWeaponInfoWindow() override;
    void OnDequipedItem(int uniqueId, int itemId);

    Ref<ShowableComponent> showable;
    Ref<Image> canLevelUpImage;

    ENGINE_COMPONENT(PersonageItem, InventoryItem, (SlotType, showable, canLevelUpImage))
};

}  // namespace brimhold
