#pragma once

#include "data/entities/EntitiesDataManager.h"
#include "meta/upgrades/PlayerUpgradeManageData.h"

namespace brimhold {

/// The upgrades' design data, asked one figure at a time. Without any, nothing can be upgraded to any effect.
class UpgradeValues {
public:
    float GetValue(int upgradeType, int level) const { return Data().GetData(upgradeType, level).value; }
    CostData GetCost(int upgradeType, int level) const { return Data().GetData(upgradeType, level).price; }
    int GetMaxLevel(int upgradeType) const { return Data().GetDataComponent(upgradeType).MaxLevel; }
    std::vector<int> GetAllCharacteristicsIds() const { return Data().GetAllCharacteristicsIds(); }

private:
    const PlayerUpgradeManageData& Data() const { return data ? *data : DefaultRecord<PlayerUpgradeManageData>; }

    const PlayerUpgradeManageData* data = EntitiesDataManager::GetManagerData<PlayerUpgradeManageData>();
};

}  // namespace brimhold
