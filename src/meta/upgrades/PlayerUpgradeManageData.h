#pragma once

#include <array>
#include <optional>
#include <vector>

#include "services/stock/CostData.h"

namespace brimhold {

/// The second price, which only every few levels cost.
struct PlayerUpgradeAdditionalResourceData {
    int StartFromLevel = 0;
    /// It is charged at the multiples of this level, and grows with each.
    int EveryLevelPeriodCostAdditional = 0;
    /// What each period that has passed within a tier adds to the count.
    float CostMultiplierPerPeriodInTier = 0;
    int DefaultCostCount = 0;
    /// The tiers in ascending order, each a first level and the resource that is paid from there on.
    std::vector<std::array<int, 2>> NeedResourceOnlevel;

    /// None for a level that has no second price.
    std::optional<Cost> GetCost(int level) const;

    ENGINE_RECORD(PlayerUpgradeAdditionalResourceData,
                  (StartFromLevel, EveryLevelPeriodCostAdditional, CostMultiplierPerPeriodInTier, DefaultCostCount,
                   NeedResourceOnlevel))
};

/// What each level above `FromLevel` adds to the value and to the price.
struct OverridePlayerUpgradeData {
    int FromLevel = 0;
    float ValueByLevel = 0;
    int CostByLevel = 0;

    ENGINE_RECORD(OverridePlayerUpgradeData, (FromLevel, ValueByLevel, CostByLevel))
};

/// How the bonus and the price of one characteristic grow with its level.
struct PlayerUpgradeValueData {
    struct Level {
        float value = 0;
        int price = 0;
    };

    /// Whether the next two apply.
    bool CustomMultiplier = false;
    float CostMultiplier = 0;
    float BoostMultiplier = 0;
    int CharacteristicID = 0;
    int ResourceType = 0;
    /// 0 is no cap.
    int MaxLevel = 0;
    // What each level adds, up to the first override.
    float DefaultValueByLevel = 0;
    int DefaultCostByLevel = 0;
    std::optional<PlayerUpgradeAdditionalResourceData> OverrideAdditionalResourceData;
    /// In ascending order.
    std::vector<OverridePlayerUpgradeData> Overrides;

    Level GetData(int level) const;

    ENGINE_RECORD(PlayerUpgradeValueData,
                  (CustomMultiplier, CostMultiplier, BoostMultiplier, CharacteristicID, ResourceType, MaxLevel,
                   DefaultValueByLevel, DefaultCostByLevel, OverrideAdditionalResourceData, Overrides))
};

/// The characteristics that the player can upgrade, with the bonus and the price of every level.
struct PlayerUpgradeManageData {
    struct Level {
        /// The whole bonus at this level.
        float value = 0;
        /// Of buying this level.
        CostData price;
    };

    /// Leaves the second price alone.
    float AllCostMultiplier = 1;
    float AllBoostMultiplier = 1;
    /// In the order of the window's rows.
    std::vector<PlayerUpgradeValueData> CharacteristicsData;
    /// For the rows that have no rule of their own.
    std::optional<PlayerUpgradeAdditionalResourceData> additionalResourceData;

    /// No value and no price for a characteristic that has no row.
    Level GetData(int characteristicId, int level) const;
    /// A default row for a characteristic that has none.
    const PlayerUpgradeValueData& GetDataComponent(int characteristicId) const;
    std::vector<int> GetAllCharacteristicsIds() const;

    ENGINE_RECORD(PlayerUpgradeManageData,
                  (AllCostMultiplier, AllBoostMultiplier, CharacteristicsData, additionalResourceData))
};

}  // namespace brimhold
