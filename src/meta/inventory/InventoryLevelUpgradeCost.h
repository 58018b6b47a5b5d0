#pragma once

#include "data/records/RarityType.h"
#include "services/stock/CostData.h"

namespace brimhold {

/// The prices of improving an item. They saturate.
class InventoryLevelUpgradeCost {
public:
    static constexpr int DefaultValue = 50;
    static constexpr int RarityLevels = 4;

    /// The gold that takes an item from `level` to the next.
    static CostData GetItemUpgradeCost(int level);
    /// The same for every step from `fromLevel` up to `toLevel`; no entry when there is none.
    static CostData GetItemUpgradeCost(int fromLevel, int toLevel);
    /// The blueprints that take a weapon from `rarity` to the next.
    static CostData GetWeaponCraftCost(RarityType rarity);
};

}  // namespace brimhold
