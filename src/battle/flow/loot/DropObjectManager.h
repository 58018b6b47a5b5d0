#pragma once

#include "data/records/DropRecords.h"

namespace brimhold {

struct EntityData;
class PrefabComponent;

enum class DropObjectAnim {
    DropInRadius,
    DropInRadiusWithRarityOutline,
    DropAndTake,
    DropAndTakeClear,
    DropAndTakeOneByOne,
    DropPackInRadius,
    DropToPlace,
    DropToPlaceAndTake,
};

/// Makes the objects that show `count` of the resource or item `id`. They are only for show: the caller pays the loot.
class DropObjectManager {
public:
    /// The most objects of a drop that has one for each unit of its count.
    static constexpr int MaxObjectsByCount = 15;

    /// Starts them a little above `pos`. A `dropPackCount` other than 0 says how many to make.
    static void SpawnDropObject(int id, int count, Vec3 pos, const DropObjectData& data, int dropPackCount,
                                Ref<Transform> parent = {});
    /// Starts them at `pos` itself, as many as `fields.DropPackCount` says. A pack's shares are equal and rounded down.
    static void SpawnDropObject(int id, Vec3 pos, int count, const DropObjectData& fields);
    /// One for each unit of `count`, but no more than `limitCount`.
    static void SpawnDropObject(int id, Vec3 pos, float lifetime, bool autoTake, int count, int limitCount,
                                DropObjectAnim anim);

    static int GetDropCount(int count, bool dropPack, bool dropPackCountEqualsCount, int limitCount);
    static Ref<PrefabComponent> GetPrefabComponent(int id);
    static bool IsEquipment(const EntityData* entityData);
};

}  // namespace brimhold
