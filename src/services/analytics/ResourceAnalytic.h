#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "services/analytics/ResourceEventData.h"

namespace brimhold {

/// Collects the stock's changes and sends them at each save pass, one event for each kind of flow.
class ResourceAnalytic {
public:
    /// An empty `itemId` stands for the resource's id.
    static void AddEvent(int resourceType, int count, GameAnalResType source, std::string_view itemId,
                         bool isSinkEvent);
    static void AddEvent(ResourceEventData eventData);

    /// Its share of a save pass.
    static void OnSave() { SendData(); }
    static void SendData();
    /// Gives the flows since the last call, in the order each kind first came.
    static std::vector<ResourceEventData> GetMergedData();
    /// A balancing aid: logs the net gain of each resource that was gained at all.
    static void CheckData(std::span<const ResourceEventData> mergedData);
};

}  // namespace brimhold
