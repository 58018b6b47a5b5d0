#pragma once

#include <string>

#include "core/Prelude.h"

namespace brimhold {

/// How events of one id are merged before they are sent. `None` sends each at once.
enum class AnalyticsCacheMergeType { None, Sum, Average };

/// Merges frequent events into one value for each id. It is saved with the game, so a short run's events go out at the
/// next start.
class AnalyticsCache {
public:
    static constexpr const char* SAVE_KEY = "AnalyticsCache";

    static void AddEvent(const std::string& eventName, float value, AnalyticsCacheMergeType mergeType);
    /// Gives the totals and means, and empties the cache.
    static OrderedMap<std::string, float> GetAll();
    static void ClearAll();

    static void LoadSave();
    static void Save();
};

}  // namespace brimhold
