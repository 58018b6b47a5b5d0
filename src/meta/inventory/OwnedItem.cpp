#include "meta/inventory/OwnedItem.h"

#include "meta/inventory/EquipmentCharacteristicUpgrade.h"
#include "meta/inventory/InventoryLevelUpgradeCost.h"
#include "meta/inventory/InventoryManager.h"
#include "services/stock/Stock.h"

namespace brimhold {

std::optional<OwnedItem> OwnedItem::Find(int uniqueId) {
    const InventorySaveData* item = uniqueId == 0 ? nullptr : InventoryManager::GetInventoryItem(uniqueId);
    if (!item) return std::nullopt;
    return OwnedItem{uniqueId, item->Level, EquipmentDesign(item->Id)};
}

std::vector<OwnedItem> OwnedItem::AllSorted() {
    std::vector<OwnedItem> items;
    for (const auto& [uniqueId, item] : InventoryManager::GetSortedInventoryItems()) {
        items.push_back({uniqueId, item.Level, EquipmentDesign(item.Id)});
    }
    return items;
}

CostData OwnedItem::LevelUpCost() const {
    return InventoryLevelUpgradeCost::GetItemUpgradeCost(level);
}

bool OwnedItem::CanLevelUp() const {
    return !IsAtMaxLevel() && Stock::IsEnough(LevelUpCost());
}

int OwnedItem::AffordableLevel() const {
    if (!CanLevelUp()) return level;
    int reached = std::max(level, 0) + 1;
    while (reached < design.MaxLevel() &&
           Stock::IsEnough(InventoryLevelUpgradeCost::GetItemUpgradeCost(level, reached + 1))) {
        ++reached;
    }
    return reached;
}

CostData OwnedItem::LevelDownRefund() const {
    return InventoryLevelUpgradeCost::GetItemUpgradeCost(0, level);
}

ShownStat OwnedItem::MainStatAt(int itemLevel) const {
    if (design.Boosts().empty()) return {};
    const CharacteristicBoostValue& first = design.Boosts().front();
    const bool isPercent = first.Value == 0;
    const float base = isPercent ? first.PercentValue * 100 : first.Value;
    return {first.CharacteristicID, base + EquipmentCharacteristicUpgrade::GetStatUpgradeValue(itemLevel), isPercent};
}

std::vector<ShownStat> OwnedItem::SideStats() const {
    std::vector<ShownStat> stats;
    for (const CharacteristicBoostValue& boost : design.Boosts()) {
        const bool isFirst = &boost == &design.Boosts().front();
        if (!isFirst && boost.Value != 0) stats.push_back({boost.CharacteristicID, boost.Value, false});
        if (boost.PercentValue != 0) stats.push_back({boost.CharacteristicID, boost.PercentValue * 100, true});
    }
    return stats;
}

}  // namespace brimhold
