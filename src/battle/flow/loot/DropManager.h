#pragma once

#include <vector>

#include "battle/flow/loot/DropLootSourceData.h"

namespace brimhold {

/// The items that a new player's first equipment drops give, in order.
struct StartGameDropLootDataManager {
    std::vector<int> EquipmentsIds;

    ENGINE_RECORD(StartGameDropLootDataManager, (EquipmentsIds))
};

/// Turns a drop entity into loot. The loot is the player's at once; the objects that fly out only show it.
class DropManager {
public:
    static inline StaticEvent<const DropReleaseData&> OnDropRelease;

    /// From now on dying units leave their loot.
    static void Initialization();
    static void LoadSave();
    static void Save();

    static void DropLoot(DropLootData dropLootData, const DropLootSourceData& source);

    /// Generates loot and holds it back for `DropTempLoot`, in place of any held before.
    static std::optional<Loot> CalculateDrop(DropLootData dropLootData, const DropLootSourceData& source);
    static void DropTempLoot(DropLootData dropLootData, const DropLootSourceData& source);

    /// Uses up one of the scripted start items.
    static std::optional<int> GetNextDropItem();
};

}  // namespace brimhold
