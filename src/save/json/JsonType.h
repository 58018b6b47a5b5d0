#pragma once

#include <any>

#include "save/json/JsonConversion.h"

namespace brimhold {

/// The JSON form of a type that is chosen at run time.
struct JsonType {
    void (*write)(JsonWriter& writer, const std::any& value);
    /// Empty when the JSON does not fit the type.
    std::any (*read)(const JsonValue& json);

    template <class T>
    static JsonType Of() {
        return {[](JsonWriter& writer, const std::any& value) { WriteJson(writer, std::any_cast<const T&>(value)); },
                [](const JsonValue& json) {
                    T value{};
                    return ReadJson(json, value) ? std::any(std::move(value)) : std::any();
                }};
    }
};

}  // namespace brimhold
