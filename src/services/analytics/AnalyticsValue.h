#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace brimhold {

/// One value of an analytics event, held as the text that goes into the event's id. The default one is null.
class AnalyticsValue {
public:
    AnalyticsValue() = default;
    AnalyticsValue(bool value);
    AnalyticsValue(int value);
    AnalyticsValue(float value);
    AnalyticsValue(std::string_view value);
    AnalyticsValue(const std::string& value) : AnalyticsValue(std::string_view(value)) {}
    AnalyticsValue(const char* value) : AnalyticsValue(std::string_view(value)) {}
    template <DescribedEnum E>
    AnalyticsValue(E value) : AnalyticsValue(EnumName(value)) {}

    const std::string& Text() const { return text; }
    const std::string& Json() const { return json; }

private:
    std::string text;
    std::string json = "null";
};

using AnalyticsData = OrderedMap<std::string, AnalyticsValue>;

/// The data as one JSON object.
std::string ToJson(const AnalyticsData& data);

}  // namespace brimhold
