/*
 * Parses JSON text and reads it into a type chosen at run time. Exceptions of the parser end in
 * Parse(), so callers see an empty result instead.
 */
#include "save/json/EasyDeserializer.h"

#include <istream>
#include <iterator>

#include "core/Prelude.h"

namespace brimhold {

std::any EasyDeserializer::Deserialize(const JsonType& type, std::string_view dataStr) {
    const std::optional<JsonValue> json = Parse(dataStr);
    return json ? type.read(*json) : std::any();
}

std::optional<JsonValue> EasyDeserializer::Parse(std::string_view dataStr) {
    try {
        return JsonValue::Parse(dataStr);
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        return std::nullopt;
    }
}

// Stream buffer iterators take every byte, whitespace included.
std::string EasyDeserializer::ReadToEnd(std::istream& stream) {
    return {std::istreambuf_iterator<char>(stream), {}};
}

}  // namespace brimhold
