/*
 * Puts the equipment that drops in battle into the inventory, as `DropManagerEquipments` gives it
 * out.
 */
#include "app/Bindings.h"
#include "battle/flow/loot/DropManagerEquipments.h"
#include "meta/inventory/InventoryManager.h"

namespace brimhold {

void BindLoot() {
    DropManagerEquipments::OnGiveItems.Add(&InventoryManager::AddRange);
}

}  // namespace brimhold
