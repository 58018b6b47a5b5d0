#pragma once

#include "battle/units/hero/PlayerUpgradeRecords.h"

namespace brimhold {

/// The price of a building that upgrades the hero's tools.
class PlyaerUpgradeBuildingConfig : public Component {
public:
    Cost needCost;

    ENGINE_COMPONENT(PlyaerUpgradeBuildingConfig, Component, (needCost))
};

/// The level tables of the hero's tools. Of several entries for one tool or one level, the first counts.
class PlayerUpgradesConfig : public Component {
public:
    /// Empty while no scene holds one.
    static Ref<PlayerUpgradesConfig> Instance();

    int GetDefaultRewardCount() const { return defaultRewardCount; }
    /// The cost's count over its resource's divisor, or the default count for a resource that has none.
    int GerRewardPercent(Cost cost) const;

    const std::vector<PlayerUpgradeData>& GetPlayerUpgrades() const { return playerUpgrades; }
    // Null when there is none.
    const PlayerUpgradeData* GetPlayerUpgrades(PlayerUpgradeType type) const;
    const LevelPowerData* GetPlayerUpgradeLevelPowerData(PlayerUpgradeType type, int level) const;
    /// What this one level adds.
    int GetPlayerUpgrades(PlayerUpgradeType type, int level) const;
    /// What all levels up to this one add.
    int GetPlayerUpgradeValue(PlayerUpgradeType type, int level) const;

private:
    std::vector<PlayerUpgradeData> playerUpgrades;
    int defaultRewardCount = 250;
    /// The divisor of each resource.
    std::vector<Cost> rewardPercent;

    ENGINE_COMPONENT(PlayerUpgradesConfig, Component, (playerUpgrades, defaultRewardCount, rewardPercent))
};

}  // namespace brimhold
