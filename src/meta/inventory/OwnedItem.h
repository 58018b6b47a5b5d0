#pragma once

#include <optional>
#include <vector>

#include "meta/inventory/EquipmentDesign.h"
#include "services/stock/CostData.h"

namespace brimhold {

/// A stat as the windows print it.
struct ShownStat {
    int characteristicId = 0;
    float amount = 0;
    bool isPercent = false;

    bool operator==(const ShownStat&) const = default;
};

/// One owned item as it was when it was looked up, with the rules that its windows share.
struct OwnedItem {
    int uniqueId = 0;
    int level = 0;
    EquipmentDesign design;

    /// None for 0 and for an id that is not owned.
    static std::optional<OwnedItem> Find(int uniqueId);
    /// Sorts the inventory, and lists it.
    static std::vector<OwnedItem> AllSorted();

    bool IsAtMaxLevel() const { return level >= design.MaxLevel(); }
    CostData LevelUpCost() const;
    bool CanLevelUp() const;
    /// The highest level that the stock pays for, which may be the present one.
    int AffordableLevel() const;
    /// All that its levels have cost.
    CostData LevelDownRefund() const;

    /// Its first boost, which its levels raise.
    ShownStat MainStat() const { return MainStatAt(level); }
    ShownStat MainStatAt(int itemLevel) const;
    /// Every other flat value and every percentage.
    std::vector<ShownStat> SideStats() const;
};

}  // namespace brimhold
