#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/platform/Bitmap.h"
#include "engine/render/gl/Texture.h"

namespace engine {

class Sprite;
struct GlyphStyle;

/// One texture that holds sprites and glyphs, each rasterised on first use at the size it is drawn. When it is full it
/// starts afresh, larger if it may.
///
/// Places are given in texels, `min` being a picture's bottom left corner; rows run from the top, so `min.y > max.y`.
class Atlas {
public:
    struct SpriteEntry {
        Rect texels;
        /// The one colour of all that lies within the nine-slice border, if it has only one.
        std::optional<Pixel> middle;
    };

    struct GlyphEntry {
        Rect texels;
        /// The bottom left corner in pixels from the pen.
        Vec2 offset;
    };

    /// `beforeReset` must draw whatever still refers to places handed out so far.
    explicit Atlas(std::function<void()> beforeReset);

    const Texture& Pixels() const { return *texture; }

    /// At about `scale` pixels a unit, rather more than less. No sprite gives plain white.
    SpriteEntry Find(const Sprite& sprite, float scale);
    /// The style's size is a whole number, its other lengths multiples of `GlyphPrecision`.
    GlyphEntry Find(char32_t character, const GlyphStyle& style);

    static constexpr float GlyphPrecision = 0.25f;
    static constexpr float LargestGlyph = 320;

private:
    /// A row of pictures of about the same height, filled from the left.
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };

    Rect Insert(const Bitmap& padded);
    std::optional<PixelRect> Allocate(PixelSize size);
    void Reset(int side);

    std::function<void()> beforeReset;
    std::optional<Texture> texture;
    std::vector<Shelf> shelves;
    Rect white;
    std::unordered_map<std::uint64_t, SpriteEntry> sprites;
    std::unordered_map<std::uint64_t, GlyphEntry> glyphs;
};

}  // namespace engine
