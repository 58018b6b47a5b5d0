#pragma once

#include "battle/units/stats/CharacteristicBoostList.h"
#include "data/records/EquipmentRecords.h"

namespace brimhold {

/// What the window about a weapon says of its family.
struct WeaponInfoDataComponent {
    /// Each is drawn as a bar, out of its characteristic's `MaximumValue`.
    CharacteristicBoostList Characteristcs;
    OrderedMap<RarityType, RarityUnlockData> RarityUnlocks;

    ENGINE_RECORD(WeaponInfoDataComponent, (Characteristcs, RarityUnlocks))
};

}  // namespace brimhold
