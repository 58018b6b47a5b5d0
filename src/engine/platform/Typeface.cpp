/*
 * Measures and draws the glyphs of one font with SDL_ttf. The font is opened twice from the same
 * bytes: at a large size, whose pixel measures are divided down to ems, and at the raster size,
 * for drawing. Advances and the capital height come from single glyphs, while kerning comes from
 * the widths of shaped text.
 */
#include "engine/platform/Typeface.h"

#include <algorithm>
#include <stdexcept>

#include <SDL_ttf.h>
#include <fmt/format.h>

#include "engine/platform/SdlHandle.h"

namespace engine {
namespace {

// The library measures in whole pixels, so measure at a size where that is fine enough.
constexpr int MeasuringSize = 1000;

using SizedFont = SdlHandle<TTF_Font, TTF_CloseFont>;

// SDL_ttf counts its initialisations, so several typefaces can each hold one and the last to go
// shuts the library down.
struct FontLibrary {
    FontLibrary() { TTF_Init(); }
    ~FontLibrary() { TTF_Quit(); }
};

// The font reads from the bytes for as long as it is open, without a copy, so they must outlive it
// and stay put. SDL_TRUE makes the font close the stream.
SizedFont OpenAt(const std::string& bytes, int size) {
    SizedFont font(TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), std::ssize(bytes)), SDL_TRUE, size));
    if (!font) throw std::runtime_error(fmt::format("cannot read the font: {}", SDL_GetError()));
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

struct GlyphMetrics {
    int left = 0;
    int top = 0;
    int advance = 0;
};

GlyphMetrics MetricsOf(const SizedFont& font, char32_t character) {
    GlyphMetrics metrics;
    TTF_GlyphMetrics32(font.get(), character, &metrics.left, nullptr, nullptr, &metrics.top, &metrics.advance);
    return metrics;
}

/// Set between bars, so that no overhang of the outer glyphs counts.
int ShapedWidth(const SizedFont& font, std::initializer_list<char32_t> characters) {
    // The text is UTF-16 units and must end in a zero.
    std::vector<Uint16> text{'|'};
    text.insert(text.end(), characters.begin(), characters.end());
    text.insert(text.end(), {'|', 0});
    int width = 0;
    TTF_SizeUNICODE(font.get(), text.data(), &width, nullptr);
    return width;
}

float ToEms(int measure) {
    return static_cast<float>(measure) / MeasuringSize;
}

}  // namespace

struct Typeface::Native {
    explicit Native(std::string fileBytes) : bytes(std::move(fileBytes)) {}

    // The order matters: the library must be running and the bytes in place before the fonts open,
    // and members are destroyed in reverse, so the fonts close first.
    FontLibrary library;
    std::string bytes;
    SizedFont measuring = OpenAt(bytes, MeasuringSize);
    SizedFont drawing = OpenAt(bytes, RasterSize);
};

Typeface::Typeface(std::string fileBytes) : native(std::make_unique<Native>(std::move(fileBytes))) {}

Typeface::~Typeface() = default;

bool Typeface::Has(char32_t character) const {
    return TTF_GlyphIsProvided32(native->measuring.get(), character);
}

float Typeface::Advance(char32_t character) const {
    return ToEms(MetricsOf(native->measuring, character).advance);
}

float Typeface::Kerning(char32_t first, char32_t second) const {
    // The library's own query reads only old-style kerning tables, whereas its text shaping reads all.
    const SizedFont& font = native->measuring;
    // The bars and the glyphs' own widths cancel out, which leaves the kerning. If the bars take
    // 200, the glyphs 700 and 650 and the kerning is -80, then 1470 - 900 - 850 + 200 = -80, or
    // -0.08 em.
    return ToEms(ShapedWidth(font, {first, second}) - ShapedWidth(font, {first}) - ShapedWidth(font, {second}) +
                 ShapedWidth(font, {}));
}

float Typeface::CapitalHeight() const {
    return ToEms(MetricsOf(native->measuring, U'H').top);
}

GlyphCoverage Typeface::Rasterise(char32_t character) const {
    TTF_Font* font = native->drawing.get();
    // Shaded drawing gives one byte a pixel, from 0 for the background to 255 for the full glyph,
    // which serves as coverage.
    const SdlHandle<SDL_Surface, SDL_FreeSurface> drawn(
        TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!drawn) return {};

    const GlyphMetrics metrics = MetricsOf(native->drawing, character);
    // A glyph that reaches 3 pixels left of the pen has a left of -3, so the pen stands at 3. The
    // baseline lies one ascent below the top, or further down for a glyph that rises above the
    // ascent.
    GlyphCoverage glyph{.size = {drawn->w, drawn->h},
                        .penX = std::max(0, -metrics.left),
                        .penY = std::max(TTF_FontAscent(font), metrics.top)};
    for (int y = 0; y < drawn->h; ++y) {
        // Rows may be padded, so step by the pitch but copy only the width.
        const auto* row = static_cast<const std::uint8_t*>(drawn->pixels) + y * drawn->pitch;
        glyph.alpha.insert(glyph.alpha.end(), row, row + drawn->w);
    }
    return glyph;
}

}  // namespace engine
