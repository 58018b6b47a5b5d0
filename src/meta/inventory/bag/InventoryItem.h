#pragma once

#include "engine/ui/Button.h"
#include "meta/inventory/views/EquipmentItem.h"
#include "ui/widgets/ShowableComponent.h"

namespace brimhold {

/// An item in the inventory window. A tap opens the window about it, unless it is a spare weapon.
class InventoryItem : public Component {
public:
    int UniqueId = 0;

    void UpdateItem(const OwnedItem& item);
    void ActiveNew() { newPointerShowable->Show(); }
    void DeactiveNew() { newPointerShowable->Hide(); }
    void OpenInventoryItemInfoWindow();

private:
    void OnCreate() override;
    virtual void OpenWeaponInfoWindow() {}

    Ref<EquipmentItem> equipmentItem;
    Ref<Button> itemButton;
    Ref<ShowableComponent> newPointerShowable;

    EquipmentType equipmentType = EquipmentType::None;

    ENGINE_COMPONENT(InventoryItem, Component, (equipmentItem, itemButton, newPointerShowable))
};

}  // namespace brimhold
