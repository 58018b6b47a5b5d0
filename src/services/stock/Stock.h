#pragma once

#include <span>
#include <string_view>

#include "services/analytics/GameAnalResType.h"
#include "services/stock/CostData.h"
#include "services/stock/StaticIds.h"

namespace brimhold {

/// The player's wallet: a count for each resource id. Counts saturate.
///
/// A change is reported to analytics unless its `source` is `None`, under `itemId` or else the resource's id. A list is
/// applied entry by entry, each with its own event.
class Stock {
public:
    /// With the resource and the count that was asked for, even when less was there to take.
    static inline StaticEvent<int, int> OnAddResource;
    static inline StaticEvent<int, int> OnTakeResource;
    /// Raised by either of them, ahead of the subscribers that came after start-up.
    static inline StaticEvent<> OnUpdateStock;

    static void Initialization();

    static void Add(int resourceType, int count, GameAnalResType source = {}, std::string_view itemId = {},
                    bool needEvent = true);
    static void Add(Cost cost, GameAnalResType source = {}, std::string_view itemId = {}, bool needEvent = true);
    static void Add(CostData costData, GameAnalResType source = {}, std::string_view itemId = {},
                    bool needEvent = true);

    /// Takes what is there, down to 0, so ask `IsEnough` first. A resource that was never added is left alone.
    static void Take(int resourceType, int count, GameAnalResType source = {}, std::string_view itemId = {},
                     bool needEvent = true);
    static void Take(Cost cost, GameAnalResType source = {}, std::string_view itemId = {}, bool needEvent = true);
    static void Take(std::vector<Cost> costs, GameAnalResType source = {}, std::string_view itemId = {},
                     bool needEvent = true);
    static void Take(const CostData& costData, GameAnalResType source = {}, std::string_view itemId = {},
                     bool needEvent = true);

    /// Resource 0 is free. A resource that was never added is not enough even for a count of 0.
    static bool IsEnough(int resourceType, int count);
    static bool IsEnough(Cost cost) { return IsEnough(cost.ResourceType, cost.Count); }
    /// Each entry is tested on its own, not their sum.
    static bool IsEnough(std::span<const Cost> costs);
    static bool IsEnough(const CostData& costData) { return IsEnough(costData.Cost); }

    static int GetCount(int resourceType);
    /// Whether the resource was ever added.
    static bool Contains(int resourceType);
    static const OrderedMap<int, int>& Resources();

    static void Save();
};

}  // namespace brimhold
