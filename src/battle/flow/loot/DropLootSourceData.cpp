/*
 * Builds the drop source for a unit from its characteristics. The worths and the coefficient are
 * stored as plain numbers, so later changes to the unit's stats do not alter the source.
 */
#include "battle/flow/loot/DropLootSourceData.h"

#include "battle/units/stats/Characteristics.h"
#include "battle/units/vitals/Health.h"

namespace brimhold {

DropLootSourceData DropLootSourceData::OfUnit(DropLootSourceType type, Ref<brimhold::Health> unit,
                                              brimhold::DropLootData drop) {
    // The unit is dereferenced unchecked, so it must be set.
    Characteristics& stats = *unit->Characteristics();
    DropLootSourceData source;
    source.Type = type;
    source.Health = unit;
    source.DropLootData = drop;
    source.UnitNetWorth = stats.GetCharacteristic(CharacteristicIds::UnitNetWorth);
    source.ZoneNetWorth = stats.GetCharacteristic(CharacteristicIds::ZoneNetWorth);
    source.ResourceCoef = stats.GetCharacteristic(CharacteristicIds::ResourceCoefficient);
    return source;
}

}  // namespace brimhold
