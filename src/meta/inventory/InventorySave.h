#pragma once

#include <optional>
#include <string_view>

#include "core/Prelude.h"
#include "data/records/RarityType.h"

namespace brimhold {

/// One owned item.
struct InventorySaveData {
    /// The item's entity.
    int Id = 0;
    int Level = 0;
    brimhold::RarityType RarityType = brimhold::RarityType::Common;

    ENGINE_RECORD(InventorySaveData, (Id, Level, RarityType))
};

/// The stored inventory.
struct InventorySave {
    static constexpr std::string_view SaveKey = "Inventory";

    /// By unique id. Absent until a new player has been given the first weapon.
    std::optional<OrderedMap<int, InventorySaveData>> InventoryItems;

    ENGINE_RECORD(InventorySave, (InventoryItems))
};

}  // namespace brimhold
