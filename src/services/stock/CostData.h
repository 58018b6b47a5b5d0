#pragma once

#include <vector>

#include "services/stock/Cost.h"

namespace brimhold {

/// A price or a reward of several resources. Content writes it as `{25: 100, 1016: 5}`. Counts saturate.
struct CostData {
    std::vector<brimhold::Cost> Cost;

    /// Adds to the first entry of the resource, or appends one. Resource 0 is ignored.
    void AddCount(int resourceType, int count);
    void AddCount(CostData costData);
    /// Rounds ties to even. A multiplier of 0 changes nothing: it does not make a price free.
    void MultiplyCount(float multiplier);

    /// The first entry of the resource, or null.
    const brimhold::Cost* GetCost(int resourceType) const;
    /// The entries that the stock cannot pay.
    std::vector<brimhold::Cost> GetNotEnoughCost() const;
    /// The counts summed by resource.
    OrderedMap<int, int> ToDictionary() const;

    /// Compares entry by entry; resource 0 is not free here.
    static bool IsEnoughResources(const CostData& needResources, const CostData& haveResources);

    void ReadContent(const ContentNode& node);
    bool operator==(const CostData&) const = default;

    ENGINE_RECORD(CostData, (Cost))
};

/// A `CostData` as a record of an entity.
struct CostList {
    CostData Cost;

    ENGINE_RECORD(CostList, (Cost))
};

}  // namespace brimhold
