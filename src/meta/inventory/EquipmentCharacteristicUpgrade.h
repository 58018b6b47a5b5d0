#pragma once

#include "meta/inventory/LevelTiers.h"

namespace brimhold {

/// What its level adds to an item's first stat.
class EquipmentCharacteristicUpgrade {
public:
    static constexpr float DefaultValue = 30;
    static constexpr int RarityLevels = 4;

    static float GetStatUpgradeValue(int level) {
        return DefaultValue * static_cast<float>(WeightOfLevels(level, RarityLevels));
    }
};

}  // namespace brimhold
