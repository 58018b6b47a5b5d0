#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

/// The shortest text of at most seven significant digits, with a point as the separator: "0.1", "12", "1E+10".
std::string FloatText(float value);

/// How many characters a UTF-8 text holds.
int CharacterCount(std::string_view text);

/// The pieces between separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// A type's name for messages, without its outermost namespace.
std::string TypeName(const std::type_info& type);

}  // namespace engine
