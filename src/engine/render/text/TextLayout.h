#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"

namespace engine {

/// How a text is set in its box.
struct TextFormat {
    /// The font size, in the box's units.
    float size = 40;
    /// A text too large for its box shrinks until it fits, but not below this. 0 never shrinks.
    float minSize = 0;
    /// Where the text sits in its box: (0, 0) is bottom left, (1, 1) top right.
    Vec2 alignment{0.5f, 0.5f};
    bool wrap = true;
    /// The distance between baselines, as a multiple of the size.
    float lineHeight = 1.2f;

    bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
    char32_t character = 0;
    /// The pen's position on the baseline, from the box's bottom left.
    Vec2 position;
    /// Set inside `<color=#RRGGBB>` and `</color>`.
    std::optional<Color> color;
};

/// A UTF-8 text broken into lines and placed in a box. It needs no GL; keep it until the text, format or box changes.
/// Each line is `lineHeight` tall and has its capitals centred in that height.
struct TextLayout {
    /// Spaces and line breaks have no glyph.
    std::vector<PlacedGlyph> glyphs;
    /// The font size after shrinking.
    float size = 0;
    int lineCount = 0;
    /// What the lines cover, from the box's bottom left. It leaves the box when the text does not fit.
    Rect bounds;
    /// The point on the baseline after the last character, where a caret stands.
    Vec2 end;

    static TextLayout Arrange(std::string_view text, const TextFormat& format, Vec2 box);
    /// The room that the text takes at full size, wrapped at `width` when there is one and the format wraps.
    static Vec2 Measure(std::string_view text, const TextFormat& format, std::optional<float> width = {});
};

}  // namespace engine
