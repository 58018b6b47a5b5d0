#pragma once

#include <vector>

#include "services/stock/CostData.h"

namespace brimhold {

/// The level that the player has bought of each characteristic. An `upgradeType` is a characteristic's id.
class UpgradesManager {
public:
    /// With the characteristic that has just gained a level.
    static inline StaticEvent<int> OnUpgrade;

    static int GetLevel(int upgradeType);
    /// Whether it is below its cap, whatever the price.
    static bool CanUpgradeToNextLevel(int upgradeType);
    /// Takes no payment.
    static void UpgradeToNextLevel(int upgradeType);

    static float GetCurrentValue(int upgradeType);
    static float GetValueByLevel(int upgradeType, int level);
    /// The price of the next level.
    static CostData GetCost(int upgradeType);
    static std::vector<int> GetAllCharacteristicsIds();

    static void LoadSave();
    static void Save();
};

}  // namespace brimhold
