#pragma once

#include <string_view>

#include "core/Prelude.h"

namespace brimhold {

enum class InventoryEquipmentSlotType { None = 0, Weapon = 1, Head = 4, Chest = 5, Boots = 6 };
ENGINE_ENUM(InventoryEquipmentSlotType, None, Weapon, Head, Chest, Boots)

/// The stored equipment slots.
struct InventoryEquipmentSave {
    static constexpr std::string_view SaveKey = "InventoryEqupment";

    /// The unique id in each slot; 0 when it is empty.
    OrderedMap<InventoryEquipmentSlotType, int> InventoryEquipedItemsDva;

    ENGINE_RECORD(InventoryEquipmentSave, (InventoryEquipedItemsDva))
};

}  // namespace brimhold
