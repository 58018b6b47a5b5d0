#pragma once

#include <iosfwd>

#include "save/json/JsonType.h"

namespace brimhold {

/// Reads a value from JSON. Malformed text is logged, and like text of the wrong shape it gives a default value; read a
/// `std::optional` to tell that from a stored one.
class EasyDeserializer {
public:
    template <class T>
    static T Deserialize(const JsonValue& json) {
        T value{};
        ReadJson(json, value);
        return value;
    }
    template <class T>
    static T Deserialize(std::string_view dataStr) {
        const std::optional<JsonValue> json = Parse(dataStr);
        return json ? Deserialize<T>(*json) : T{};
    }

    static std::any Deserialize(const JsonType& type, const JsonValue& json) { return type.read(json); }
    static std::any Deserialize(const JsonType& type, std::string_view dataStr);

    /// Reads what `EasySerializer::SerializeBinary` dumped.
    template <class T>
    static T DeserializeBinary(std::istream& stream) {
        return Deserialize<T>(ReadToEnd(stream));
    }

    /// None for malformed text.
    static std::optional<JsonValue> Parse(std::string_view dataStr);

private:
    static std::string ReadToEnd(std::istream& stream);
};

}  // namespace brimhold
