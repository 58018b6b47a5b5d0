#pragma once

#include "engine/base/Color.h"
#include "engine/base/Reflection.h"

namespace engine {

class ContentNode;

/// The finish of a text's letters, as a value that can be swapped whole. Content gives its fields, or the name of one
/// in Data/TextStyles.yaml. Lengths are fractions of the font size.
struct TextStyle {
    /// Multiplies the text's own colour.
    Color tint;
    Color outlineColor{0, 0, 0, 1};
    float outline = 0;
    float shadow = 0;

    bool operator==(const TextStyle&) const = default;
    void ReadContent(const ContentNode& node);

    ENGINE_RECORD(TextStyle, (tint, outlineColor, outline, shadow))
};

}  // namespace engine
