/*
 * Links unit kinds to source ids and source ids to boost lists, so sources stack on a unit while
 * each keeps one entry.
 */
#include "battle/flow/army/SpawnedUnitsBoost.h"

#include "battle/units/stats/Characteristics.h"
#include "battle/units/vitals/Health.h"
#include "data/objects/IDComponent.h"

namespace brimhold {

void SpawnedUnitsBoost::AddBoost(const std::string& sourceId, int unitId, CharacteristicBoostList boosts) {
    AddUnique(unitIdToBoostId[unitId], sourceId);
    boostIdToBoostData[sourceId] = std::move(boosts);
}

void SpawnedUnitsBoost::ApplyBoosts(Ref<Health> unitHealth) const {
    for (const std::string& sourceId : unitIdToBoostId.ValueOr(GetID(unitHealth->object))) {
        // The lookup cannot fail, as AddBoost stores a list for every id it links.
        unitHealth->Characteristics()->SetBoost(sourceId, boostIdToBoostData.at(sourceId).Boosts);
    }
}

}  // namespace brimhold
