/*
 * Packs rasterised pictures into one square texture and remembers where each went. Both `Find`
 * methods build a key, answer from their map on a hit, and otherwise rasterise, pad and `Insert`.
 * `Insert` asks `Allocate` for room on a shelf; when there is none it calls `beforeReset`, empties
 * everything with `Reset` and tries once more. A place is therefore good only until a later `Find`
 * that misses, and must be batched before that.
 */
#include "engine/render/paint/Atlas.h"

#include <algorithm>
#include <cmath>

#include <GLES3/gl3.h>

#include "engine/render/Sprite.h"
#include "engine/render/text/Font.h"

namespace engine {
namespace {

constexpr int FirstSide = 2048;
constexpr int LargestSide = 4096;
// With its padding such a sprite is 1922 pixels long, which still fits a texture of `FirstSide`.
constexpr float LargestSprite = 1920;
constexpr int ShelfStep = 8;
constexpr Pixel White{255, 255, 255, 255};
/// A sprite whose size is animated needs only this many rasters each time it doubles.
constexpr float ScalesPerOctave = 4;

/// Filtering reaches a pixel beyond a picture's edge, where it must find the edge again and not a neighbour.
Bitmap Padded(const Bitmap& bitmap) {
    const auto [width, height] = bitmap.size;
    Bitmap padded({width + 2, height + 2});
    if (bitmap.pixels.empty()) return padded;
    for (int y = -1; y <= height; ++y)
        for (int x = -1; x <= width; ++x)
            padded.At(x + 1, y + 1) = bitmap.At(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
    return padded;
}

std::optional<Pixel> ColorOfMiddle(const Sprite& sprite, const Bitmap& bitmap) {
    const Sprite::Border border = sprite.SliceBorder();
    const Vec2 size(bitmap.size.width, bitmap.size.height);
    // Bitmap rows run from the top, so the top border gives the first row. A 40-unit sprite with
    // borders of 10, rasterised at 80 pixels, is searched from 20 up to 60.
    const glm::ivec2 first(glm::round(Vec2(border.left, border.top) / sprite.Size() * size));
    const glm::ivec2 end(glm::round((1.f - Vec2(border.right, border.bottom) / sprite.Size()) * size));

    std::optional<Pixel> color;
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            if (color && color != bitmap.At(x, y)) return std::nullopt;
            color = bitmap.At(x, y);
        }
    }
    return color;
}

int LargestAllowedSide() {
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    return std::clamp(side, FirstSide, LargestSide);
}

std::uint64_t KeyOf(char32_t character, const GlyphStyle& style) {
    // Ten bits each hold the size, up to 320, and the three lengths counted in quarter pixels;
    // with the 21 bits of a character that makes 61.
    std::uint64_t key = std::uint64_t{character} << 10 | static_cast<int>(style.size);
    for (const float length : {style.swell, style.drop, style.shift})
        key = key << 10 | static_cast<int>(length / Atlas::GlyphPrecision);
    return key;
}

}  // namespace

Atlas::Atlas(std::function<void()> beforeReset) : beforeReset(std::move(beforeReset)) {
    Reset(FirstSide);
}

Atlas::SpriteEntry Atlas::Find(const Sprite& sprite, float scale) {
    if (!sprite) return {white, White};
    const float longSide = std::max(sprite.Size().x, sprite.Size().y);
    // The small allowance keeps a scale that is already a step, such as a half, from rounding up to the next.
    const float step = std::ceil(std::log2(std::max(scale, 1 / longSide)) * ScalesPerOctave - 0.05f);
    // For a long side of 100 a scale of 0.55 becomes step -3, a factor of 0.595 and 59 pixels.
    const float pixels = std::round(std::min(longSide * std::exp2(step / ScalesPerOctave), LargestSprite));

    const std::uint64_t key = static_cast<std::uint64_t>(sprite.Id()) << 32 | static_cast<int>(pixels);
    if (const auto found = sprites.find(key); found != sprites.end()) return found->second;
    const Bitmap bitmap = sprite.Rasterise(pixels / longSide);
    const Rect texels = Insert(Padded(bitmap));
    // The map is written only after `Insert`, which may have cleared it.
    return sprites[key] = {texels, ColorOfMiddle(sprite, bitmap)};
}

Atlas::GlyphEntry Atlas::Find(char32_t character, const GlyphStyle& style) {
    const std::uint64_t key = KeyOf(character, style);
    if (const auto found = glyphs.find(key); found != glyphs.end()) return found->second;
    const GlyphImage image = Font::Shared().ShapeOf(character).Draw(style);
    const Rect texels = Insert(Padded(image.bitmap));
    return glyphs[key] = {texels, image.offset};
}

Rect Atlas::Insert(const Bitmap& padded) {
    std::optional<PixelRect> place = Allocate(padded.size);
    if (!place) {
        beforeReset();
        Reset(LargestAllowedSide());
        place = Allocate(padded.size);
    }
    const auto [x, y, width, height] = place.value();
    texture->Write(x, y, padded);
    // The padding is left out: a 10 by 6 picture, padded to 12 by 8 at the origin, lies from (1,
    // 7) to (11, 1).
    return {Vec2(x + 1, y + height - 1), Vec2(x + width - 1, y + 1)};
}

std::optional<PixelRect> Atlas::Allocate(PixelSize size) {
    const int side = texture->Size().width;
    // A height of 50 becomes 56 and goes on a shelf from 56 to 84 high, so low pictures do not
    // waste tall shelves.
    const int height = (size.height + ShelfStep - 1) / ShelfStep * ShelfStep;
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& s) {
        return s.height >= height && s.height <= height * 3 / 2 && s.used + size.width <= side;
    });
    if (shelf == shelves.end()) {
        const int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
        if (y + height > side) return std::nullopt;
        shelf = shelves.insert(shelves.end(), {.y = y, .height = height});
    }
    shelf->used += size.width;
    return PixelRect{shelf->used - size.width, shelf->y, size.width, size.height};
}

void Atlas::Reset(int side) {
    texture.emplace(PixelSize{side, side});
    shelves.clear();
    sprites.clear();
    glyphs.clear();
    // Of the nine texels `Insert` hands out the middle one, so filtering finds white on every
    // side.
    white = Insert(Bitmap({3, 3}, White));
}

}  // namespace engine
