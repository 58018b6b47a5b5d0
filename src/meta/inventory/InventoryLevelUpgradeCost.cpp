#include "meta/inventory/InventoryLevelUpgradeCost.h"

#include "meta/inventory/LevelTiers.h"
#include "services/stock/StaticIds.h"

namespace brimhold {
namespace {

int GoldForLevel(int level) {
    const int weight = WeightOfLevels(SaturatingAdd(level, 1), InventoryLevelUpgradeCost::RarityLevels);
    return SaturatingMultiply(InventoryLevelUpgradeCost::DefaultValue, weight);
}

int BlueprintsFor(RarityType rarity) {
    switch (rarity) {
        case RarityType::Common: return 4;
        case RarityType::Uncommon: return 20;
        case RarityType::Rare: return 60;
        case RarityType::Mythic: return 500;
        default: return 999;
    }
}

}  // namespace

CostData InventoryLevelUpgradeCost::GetItemUpgradeCost(int level) {
    return {{{StaticIds::Gold, GoldForLevel(level)}}};
}

CostData InventoryLevelUpgradeCost::GetItemUpgradeCost(int fromLevel, int toLevel) {
    if (fromLevel >= toLevel) return {};
    int gold = 0;
    for (int level = std::max(fromLevel, 0); level < toLevel && gold < std::numeric_limits<int>::max(); ++level) {
        gold = SaturatingAdd(gold, GoldForLevel(level));
    }
    return {{{StaticIds::Gold, gold}}};
}

CostData InventoryLevelUpgradeCost::GetWeaponCraftCost(RarityType rarity) {
    return {{{StaticIds::WeaponBlueprint, BlueprintsFor(rarity)}}};
}

}  // namespace brimhold
