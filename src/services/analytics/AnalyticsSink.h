#pragma once

#include <cstdint>
#include <string_view>

#include "services/analytics/AnalyticsValue.h"

namespace brimhold {

/// Where analytics ends up: one JSON line an event in a file of the data folder. Nothing leaves the device. It needs no
/// set-up, and a line that cannot be written is dropped.
class AnalyticsSink {
public:
    static constexpr std::string_view FileName = "Analytics.jsonl";
    /// A full file takes this name, in place of the one that had it.
    static constexpr std::string_view OlderFileName = "Analytics.older.jsonl";
    static constexpr std::uintmax_t MaxFileSize = 256 * 1024;

    /// `type` is "design", "resource", "gameStarted" or "gameFinished".
    static void Send(std::string_view type, const AnalyticsData& fields);
    static void SendDesignEvent(std::string_view id, float value);
};

}  // namespace brimhold
