/*
 * Shows one owned item in a cell and opens a window when it is tapped. UpdateItem stores the id
 * and type that the tap later uses, so it must run before a tap can open the right item.
 */
#include "meta/inventory/bag/InventoryItem.h"

#include "meta/inventory/details/InventoryItemInfoWindow.h"
#include "services/sound/SoundManager.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {
namespace {

constexpr float PressVolume = 0.8f;

}  // namespace

ENGINE_REGISTER(InventoryItem)

void InventoryItem::OnCreate() {
    itemButton->onClick.Add(this, &InventoryItem::OpenInventoryItemInfoWindow);
}

void InventoryItem::UpdateItem(const OwnedItem& item) {
    UniqueId = item.uniqueId;
    equipmentType = item.design.Type();
    equipmentItem->UpdateItem(item);
}

void InventoryItem::OpenInventoryItemInfoWindow() {
    SoundManager::PlaySound("PressButton", {.volume = PressVolume});
    // Weapons branch off to a virtual method that does nothing here and that an equipment slot
    // overrides.
    if (equipmentType == EquipmentType::Weapon) return OpenWeaponInfoWindow();
    WindowManager::GetWindow<InventoryItemInfoWindow>()->OpenWindowData(UniqueId);
}

}  // namespace brimhold
