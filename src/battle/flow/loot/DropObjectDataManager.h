#pragma once

#include "data/pool/PrefabComponent.h"
#include "data/records/EquipmentRecords.h"

namespace brimhold {

/// The templates that show loot.
struct DropObjectDataManager {
    /// For whatever has no other.
    Ref<PrefabComponent> Default;
    /// For equipment whose type has none.
    Ref<PrefabComponent> EquipDefault;
    OrderedMap<EquipmentType, Ref<PrefabComponent>> EquipmentPrefabComponents;
    OrderedMap<int, Ref<PrefabComponent>> ResourcePrefabComponents;
    OrderedMap<WeaponType, Ref<PrefabComponent>> WeaponPrefabComponents;

    ENGINE_RECORD(DropObjectDataManager,
                  (Default, EquipDefault, EquipmentPrefabComponents, ResourcePrefabComponents, WeaponPrefabComponents))
};

}  // namespace brimhold
