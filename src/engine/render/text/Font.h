#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/platform/Typeface.h"
#include "engine/render/text/GlyphShape.h"

namespace engine {

/// The game's one font, with its measures and glyph shapes kept once asked for. Measures are in ems.
class Font {
public:
    static Font& Shared();

    Font();

    /// The character itself, or a question mark when the font lacks it.
    char32_t Drawable(char32_t character) const;
    float Advance(char32_t character);
    float Kerning(char32_t first, char32_t second);
    float CapitalHeight() const { return capitalHeight; }
    const GlyphShape& ShapeOf(char32_t character);

private:
    Typeface typeface;
    float capitalHeight;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<std::uint64_t, float> kernings;
    std::unordered_map<char32_t, GlyphShape> shapes;
};

}  // namespace engine
