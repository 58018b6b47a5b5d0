#pragma once

#include <string_view>
#include <vector>

#include "core/Prelude.h"

namespace brimhold {

struct BuildingSaveData {
    bool IsOpen = false;
    int BuildingId = 0;
    /// One for each ability slot; a slot at 0 is locked.
    std::vector<int> UpgradesLevels;

    ENGINE_RECORD(BuildingSaveData, (IsOpen, BuildingId, UpgradesLevels))
};

/// The player's progress with every building that the game has ever asked about, in that order.
struct BuildingsSaveData {
    static constexpr std::string_view SAVE_KEY = "BuildingsUpgradesSave";

    std::vector<BuildingSaveData> Buildings;

    ENGINE_RECORD(BuildingsSaveData, (Buildings))
};

}  // namespace brimhold
