/*
 * Turns floats and types into text, counts UTF-8 characters and splits text.
 */
#include "engine/base/Strings.h"

#include <algorithm>

#include <boost/core/demangle.hpp>
#include <fmt/format.h>

namespace engine {

std::string FloatText(float value) {
    return fmt::format("{:.7G}", value == 0 ? 0.0f : value);  // Never "-0".
}

int CharacterCount(std::string_view text) {
    // Bytes of the form 10xxxxxx continue a character, so counting the others counts characters.
    const auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
    return static_cast<int>(std::ranges::count_if(text, startsCharacter));
}

// The pieces are views into the caller's text, which must outlive them. "a,,b" gives "a", "" and
// "b"; empty text gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string TypeName(const std::type_info& type) {
    const std::string name = boost::core::demangle(type.name());
    const std::size_t scope = name.find("::");
    return scope == name.npos ? name : name.substr(scope + 2);
}

}  // namespace engine
