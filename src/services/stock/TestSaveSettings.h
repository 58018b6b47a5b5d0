#pragma once

#include <vector>

#include "services/stock/CostData.h"

namespace brimhold {

/// The progress that a developer's fresh game starts from.
struct TestSaveSettings {
    int Level = 0;
    CostList Resources;
    std::vector<int> UnlockedBuildings;
    std::vector<int> UnlockedCads;
    int UpgradeAllToLevel = 0;
    OrderedMap<int, int> Upgrades;

    ENGINE_RECORD(TestSaveSettings, (Level, Resources, UnlockedBuildings, UnlockedCads, UpgradeAllToLevel, Upgrades))
};

}  // namespace brimhold
