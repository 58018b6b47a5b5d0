#pragma once

#include <string>
#include <vector>

#include "battle/flow/loot/DropLootSourceData.h"

namespace brimhold {

/// Drops the loot listed on a unit's object, and remembers what the units that have a unique id have dropped.
class LocalUnitDropManager {
public:
    /// Without an id it always drops. With one it drops all of the list, unless all of it was released before.
    static void DropLoot(Ref<Health> health, const std::string& unitUniqueId,
                         const std::vector<DropLootData>& dropLootDatas);

    static bool CanDropLoot(const std::string& unitUniqueId, const std::vector<DropLootData>& dropLootDatas);
    static bool CanDropLoot(const std::string& unitUniqueId, DropLootData dropLootData);

    static void LoadSave();
    static void Save();
};

}  // namespace brimhold
