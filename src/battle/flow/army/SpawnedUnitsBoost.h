#pragma once

#include <string>
#include <vector>

#include "battle/units/stats/CharacteristicBoostList.h"
#include "core/Prelude.h"

namespace brimhold {

class Health;

/// Named boosts that apply to every unit of a kind.
class SpawnedUnitsBoost {
public:
    /// A source has one list, the latest, for all the kinds that it was added to.
    void AddBoost(const std::string& sourceId, int unitId, CharacteristicBoostList boosts);
    void ApplyBoosts(Ref<Health> unitHealth) const;

private:
    OrderedMap<int, std::vector<std::string>> unitIdToBoostId;
    OrderedMap<std::string, CharacteristicBoostList> boostIdToBoostData;
};

}  // namespace brimhold
