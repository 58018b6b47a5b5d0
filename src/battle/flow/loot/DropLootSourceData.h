#pragma once

#include <optional>
#include <string>

#include "data/records/DropRecords.h"

namespace brimhold {

class Health;

/// `Admin` loot is listed in a unit's entity, and `Local` loot on its object.
enum class DropLootSourceType { Admin, Local, Dungeon, Event };

/// Where one drop comes from, and how rich that source is.
struct DropLootSourceData {
    DropLootSourceType Type = DropLootSourceType::Admin;
    Ref<brimhold::Health> Health;
    /// Names a unit that drops only once in a game; otherwise empty.
    std::string SourceId;
    brimhold::DropLootData DropLootData;
    /// Used only without a `Health`.
    Vec3 Position;
    float UnitNetWorth = 0;
    float ZoneNetWorth = 0;
    float ResourceCoef = 0;

    static DropLootSourceData OfUnit(DropLootSourceType type, Ref<brimhold::Health> unit, brimhold::DropLootData drop);
};

/// Counts by resource or item id.
using Loot = OrderedMap<int, int>;

/// Loot that has come out of its source.
struct DropReleaseData {
    brimhold::DropSlotType DropSlotType = {};
    DropLootSourceData DropSourceData;
    brimhold::Loot Loot;
};

}  // namespace brimhold
