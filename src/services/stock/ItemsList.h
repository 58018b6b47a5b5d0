#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"

namespace brimhold {

/// A count of one entity.
struct ItemAndCount {
    int Id = 0;
    int Count = 0;

    /// Empty for an unknown entity.
    std::string ItemName() const;

    ENGINE_RECORD(ItemAndCount, (Id, Count))
};

/// Counts of several entities.
struct ItemsList {
    std::vector<ItemAndCount> Items;

    /// The counts summed by id.
    OrderedMap<int, int> ToDictionary() const;

    ENGINE_RECORD(ItemsList, (Items))
};

}  // namespace brimhold
