/*
 * Appends each event to a log file as one line of JSON, moving the file aside before a line that
 * would overfill it.
 */
#include "services/analytics/AnalyticsSink.h"

#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"

namespace brimhold {

void AnalyticsSink::Send(std::string_view type, const AnalyticsData& fields) {
    AnalyticsData event{{"type", type}};
    // A field whose key is `type` replaces the event's own type.
    for (const auto& [key, value] : fields) event[key] = value;
    const std::string line = ToJson(event) + '\n';

    const std::filesystem::path path = DataFolder::Path() / FileName;
    std::error_code error;
    // A failed rename leaves `error` set, which skips the append and drops the event.
    if (Files::Size(path) + line.size() > MaxFileSize) error = Files::Rename(path, DataFolder::Path() / OlderFileName);
    if (!error) error = Files::Append(path, line);
    if (error) Log::Warning("An analytics event was dropped: {}", error.message());
}

void AnalyticsSink::SendDesignEvent(std::string_view id, float value) {
    Send("design", {{"id", id}, {"value", value}});
}

}  // namespace brimhold
