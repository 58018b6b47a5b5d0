/*
 * Fills or empties one equipment slot. It looks the item up by id, lets the base class draw it and
 * adds the level-up mark; a weapon's tap leads to the weapon window.
 */
#include "meta/inventory/bag/PersonageItem.h"

#include "meta/inventory/InventoryEquipmentManager.h"
#include "meta/weapons/WeaponItemInfoWindow.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {

ENGINE_REGISTER(PersonageItem)

void PersonageItem::Init() {
    InventoryEquipmentManager::OnDequipedItem.AddUnique(this, &PersonageItem::OnDequipedItem);
}

void PersonageItem::UpdateItem(int uniqueId) {
    const std::optional<OwnedItem> item = OwnedItem::Find(uniqueId);
    if (!item) return ResetItem();
    // The class name is needed: this class's own UpdateItem(int) hides the base version.
    InventoryItem::UpdateItem(*item);
    canLevelUpImage->SetEnabled(item->CanLevelUp());
    showable->Show();
}

void PersonageItem::ResetItem() {
    UniqueId = 0;
    showable->Hide();
    canLevelUpImage->SetEnabled(false);
}

void PersonageItem::OpenWeaponInfoWindow() {
    WindowManager::GetWindow<WeaponItemInfoWindow>()->OpenWindowData(UniqueId, false);
}

void PersonageItem::OnDequipedItem(int uniqueId, int /*itemId*/) {
    // Drops the id at once; the picture stays until the slot is next updated.
    if (uniqueId == UniqueId) UniqueId = 0;
}

}  // namespace brimhold
