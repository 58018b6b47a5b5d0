/*
 * Fixes two forms of a value when it is constructed, plain text and JSON, so that building an
 * object only joins ready pieces.
 */
#include "services/analytics/AnalyticsValue.h"

#include "engine/base/Strings.h"
#include "save/json/EasySerializer.h"

namespace brimhold {

AnalyticsValue::AnalyticsValue(bool value) : text(value ? "True" : "False"), json(EasySerializer::Serialize(value)) {}

// Decimal digits are already valid JSON. `text` is declared before `json`, so it is set by the
// time it is copied.
AnalyticsValue::AnalyticsValue(int value) : text(std::to_string(value)), json(text) {}

AnalyticsValue::AnalyticsValue(float value) : text(FloatText(value)), json(EasySerializer::Serialize(value)) {}

AnalyticsValue::AnalyticsValue(std::string_view value) : text(value), json(EasySerializer::Serialize(value)) {}

std::string ToJson(const AnalyticsData& data) {
    std::vector<std::string> members;
    for (const auto& [key, value] : data) members.push_back(EasySerializer::Serialize(key) + ':' + value.Json());
    return fmt::format("{{{}}}", fmt::join(members, ","));
}

}  // namespace brimhold
