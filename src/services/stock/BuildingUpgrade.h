#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "services/stock/CostData.h"

namespace brimhold {

/// The price and the gain of one level of a `BuildingUpgrade`.
struct WorkerBuildingUpgradeLevelData {
    int SoftCost = 0;
    int AdditionalCost = 0;
    int Value = 0;
    bool AdditionalBonus = false;
    std::string AdditionalBonusDescription;
    int AdditionalValue = 0;

    ENGINE_RECORD(WorkerBuildingUpgradeLevelData,
                  (SoftCost, AdditionalCost, Value, AdditionalBonus, AdditionalBonusDescription, AdditionalValue))
};

/// A line of upgrades for a worker building, each level priced in two resources.
struct BuildingUpgrade {
    int MainCostResourceId = 0;
    int AdditionalCostResourceId = 0;
    Sprite UpgradeIcon;
    std::string Description;
    int DefaultValue = 0;
    int DefaultAdditionalValue = 0;
    std::vector<WorkerBuildingUpgradeLevelData> Levels;

    /// None for a level that `Levels` does not have.
    std::optional<CostData> GetCost(int level) const;

    ENGINE_RECORD(BuildingUpgrade, (MainCostResourceId, AdditionalCostResourceId, UpgradeIcon, Description,
                                    DefaultValue, DefaultAdditionalValue, Levels))
};

/// All upgrade lines of a worker building.
struct BuildingUpgradeComponent {
    std::vector<BuildingUpgrade> Upgrades;

    ENGINE_RECORD(BuildingUpgradeComponent, (Upgrades))
};

}  // namespace brimhold
