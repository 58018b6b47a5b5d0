#pragma once

#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "data/records/PlayerUpgradeType.h"
#include "engine/render/Sprite.h"
#include "services/stock/CostData.h"

namespace brimhold {

/// One level of a hero's tool: what it adds, and what it costs.
struct LevelPowerData {
    Sprite Icon;
    int Level = 0;
    int Value = 0;
    CostData Cost;

    ENGINE_RECORD(LevelPowerData, (Icon, Level, Value, Cost))
};

struct PlayerUpgradeData {
    PlayerUpgradeType Type = PlayerUpgradeType::None;
    Sprite GoldenSprite;
    std::vector<brimhold::LevelPowerData> LevelPowerData;

    ENGINE_RECORD(PlayerUpgradeData, (Type, GoldenSprite, LevelPowerData))
};

/// The levels that a building sells.
struct PlayerUpgradeBuildingData {
    PlayerUpgradeType Type = PlayerUpgradeType::None;
    std::vector<brimhold::LevelPowerData> LevelPowerData;

    ENGINE_RECORD(PlayerUpgradeBuildingData, (Type, LevelPowerData))
};

/// The level of each tool.
struct PlayerUpgradeSave {
    static constexpr std::string_view SaveKey = "PlayerUpgrade";

    OrderedMap<PlayerUpgradeType, int> PlayerUpgrades;

    ENGINE_RECORD(PlayerUpgradeSave, (PlayerUpgrades))
};

}  // namespace brimhold
