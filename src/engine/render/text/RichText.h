#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

struct RichCharacter {
    char32_t character = 0;
    std::optional<Color> color;
};

/// Decodes UTF-8 and its `<color=#RRGGBB>` ... `</color>` tags, which nest. What is not a whole tag stays as text, and
/// a broken byte becomes U+FFFD.
std::vector<RichCharacter> ParseRichText(std::string_view text);

}  // namespace engine
