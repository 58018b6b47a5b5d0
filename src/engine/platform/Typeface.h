#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Pixels.h"

namespace engine {

/// How much of each pixel a glyph covers, in rows from the top.
struct GlyphCoverage {
    PixelSize size;
    /// Where the pen stands, in pixels from the top left corner.
    int penX = 0;
    int penY = 0;
    std::vector<std::uint8_t> alpha;
};

/// The glyph shapes and measures in a TrueType file. Measures are in ems: multiply them by the font size.
class Typeface {
public:
    /// `Rasterise` draws this many pixels an em.
    static constexpr int RasterSize = 128;

    /// Throws when the bytes are not a font.
    explicit Typeface(std::string fileBytes);
    ~Typeface();

    bool Has(char32_t character) const;
    float Advance(char32_t character) const;
    /// What to add to the first character's advance when the second follows it.
    float Kerning(char32_t first, char32_t second) const;
    float CapitalHeight() const;

    GlyphCoverage Rasterise(char32_t character) const;

private:
    struct Native;
    std::unique_ptr<Native> native;
};

}  // namespace engine
