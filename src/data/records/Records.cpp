// Lets content name the records of this folder, which have no source files of their own.

#include "data/records/AbilityComponentData.h"
#include "data/records/BuildingRecords.h"
#include "data/records/CardRecords.h"
#include "data/records/CharacteristicInfo.h"
#include "data/records/DropRecords.h"
#include "data/records/EquipmentRecords.h"
#include "data/records/LocationRecords.h"
#include "data/records/ResourceRecords.h"
#include "data/records/UnitRecords.h"

namespace brimhold {

// The lines follow the order of the headers above. A record that content names by itself, for
// instance as an entry of an AnyRecord list such as AdditionalComponents, needs a line here.
// CardLevelData, DropLootData, RarityUnlockData and LocationLevelVictoryRewardData have none: they
// occur as elements of a field whose type is already fixed by the record around them.
// DropObjectData has a line although DropDataComponent also holds it as a field, so it can stand
// alone as well.
ENGINE_REGISTER(AbilityComponentData)

ENGINE_REGISTER(BuildingDataComponent)
ENGINE_REGISTER(WorkerBuildingDataComponent)

ENGINE_REGISTER(CardDataComponent)
ENGINE_REGISTER(CardsListDataComponent)
ENGINE_REGISTER(DiceSideUpgradeCardData)

ENGINE_REGISTER(CharacteristicInfo)

ENGINE_REGISTER(DropObjectData)
ENGINE_REGISTER(DropDataComponent)
ENGINE_REGISTER(DropLootSlotDataComponent)
ENGINE_REGISTER(DropLootSlotTypeComponent)
ENGINE_REGISTER(DropTrophyDataComponent)

ENGINE_REGISTER(EquipmentInfoDataComponent)
ENGINE_REGISTER(EquipmentInfoMainDataComponent)
ENGINE_REGISTER(EquipmentTypeComponent)
ENGINE_REGISTER(MergeDataComponent)
ENGINE_REGISTER(MergeUniqueItemComponent)
ENGINE_REGISTER(RarityTypeComponent)
ENGINE_REGISTER(WeaponTypeDataComponent)

ENGINE_REGISTER(LevelComponents)
ENGINE_REGISTER(LocationLevelDataComponent)
ENGINE_REGISTER(LocationViewDataComponent)

ENGINE_REGISTER(ResourceObjectData)
ENGINE_REGISTER(StockInventoryComponent)

ENGINE_REGISTER(AutoAttackDamageComponent)
ENGINE_REGISTER(AutoAttackSpellComponent)
ENGINE_REGISTER(SpellsList)
ENGINE_REGISTER(TileDataComponent)

}  // namespace brimhold
