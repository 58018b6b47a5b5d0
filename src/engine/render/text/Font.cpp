/*
 * Reads the typeface once and keeps each measure and glyph shape it works out, so a later request
 * for the same one is a map lookup. The tables only grow, one entry for each character or pair
 * asked for. A missing font file throws from the constructor.
 */
#include "engine/render/text/Font.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/PerRun.h"
#include "engine/platform/Assets.h"

namespace engine {
namespace {

constexpr std::string_view FontFile = "Fonts/Text.ttf";
/// An outline eats into the gaps between letters, so they are set a little apart.
constexpr float LetterSpacing = 0.028f;
/// The typeface's own space is too narrow to part outlined words.
constexpr float WordSpacing = 0.05f;

PerRun<Font> shared;

std::string ReadFontFile() {
    std::optional<std::string> bytes = Assets::Read(FontFile);
    if (!bytes) throw std::runtime_error(fmt::format("the asset {} is missing", FontFile));
    return std::move(*bytes);
}

// `compute` runs only on a miss. Elements of an `unordered_map` stay where they are when it grows,
// so a returned reference stays good.
template <class Map>
const typename Map::mapped_type& Remember(Map& map, typename Map::key_type key, auto compute) {
    const auto found = map.find(key);
    return found != map.end() ? found->second : map.emplace(key, compute()).first->second;
}

}  // namespace

Font& Font::Shared() {
    return *shared;
}

Font::Font() : typeface(ReadFontFile()), capitalHeight(typeface.CapitalHeight()) {}

char32_t Font::Drawable(char32_t character) const {
    const bool printableAscii = character >= U' ' && character <= U'~';
    return printableAscii || typeface.Has(character) ? character : U'?';
}

float Font::Advance(char32_t character) {
    return Remember(advances, character,
                    [&] { return typeface.Advance(character) + (character == U' ' ? WordSpacing : LetterSpacing); });
}

float Font::Kerning(char32_t first, char32_t second) {
    // The order of the pair counts, so the first character fills the upper 32 bits.
    return Remember(kernings, std::uint64_t{first} << 32 | second, [&] { return typeface.Kerning(first, second); });
}

const GlyphShape& Font::ShapeOf(char32_t character) {
    return Remember(shapes, character, [&] { return GlyphShape(typeface.Rasterise(character)); });
}

}  // namespace engine
