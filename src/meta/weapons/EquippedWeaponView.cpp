/*
 * Looks up the equipped weapon's type on each enable and switches every view on or off by it; if
 * no view has that type, all end up off.
 */
#include "meta/weapons/EquippedWeaponView.h"

#include "meta/inventory/InventoryEquipmentManager.h"
#include "meta/inventory/OwnedItem.h"

namespace brimhold {

ENGINE_REGISTER(EquippedWeaponView)

void EquippedWeaponView::OnEnable() {
    const auto weapon = OwnedItem::Find(InventoryEquipmentManager::GetEquipmentByType(EquipmentType::Weapon));
    const WeaponType equipped = weapon ? weapon->design.Weapon() : WeaponType::Pistol;
    for (const auto& [type, view] : views) view->SetActive(type == equipped);
}

}  // namespace brimhold
