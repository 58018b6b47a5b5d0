/*
 * Turns sprites and text into tinted quads that wait in one batch over the atlas texture. A
 * drawing method snaps its rectangle to the pixel grid where it can, gets texels from the atlas at
 * a fitting size, and adds vertices already transformed to world space. The batch is drawn at
 * `End`, when the clip changes, before the atlas is emptied, and around a large area of one
 * colour. Transform and blend are baked into the vertices and may change freely in between, while
 * the projection may not: each pass must `End` before the next begins.
 */
#include "engine/render/paint/Painter.h"

#include <algorithm>
#include <cmath>

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/base/PerRun.h"
#include "engine/platform/Screen.h"
#include "engine/render/gl/Gpu.h"
#include "engine/render/paint/Atlas.h"
#include "engine/render/paint/QuadBatch.h"
#include "engine/render/text/GlyphShape.h"
#include "engine/render/text/TextLayout.h"

namespace engine {
namespace {

constexpr Rect Whole{{0, 0}, {1, 1}};
constexpr float WidestOutline = 0.2f;
constexpr float LongestShadow = 0.5f;
/// The places within a pixel at which a snapped glyph can stand.
constexpr float PenPlaces = 2;
constexpr float MostTilesAcross = 256;
/// From this many square units on, an area of one colour saves more by skipping the texture than a draw call costs.
constexpr float LargeArea = 500 * 500;

PerRun<Painter> shared;

float RoundTo(float step, float value) {
    return std::round(value / step) * step;
}

/// The part of `texels` that shows in `part` when all of it is stretched over `rect`.
Rect Crop(const Rect& texels, const Rect& rect, const Rect& part) {
    return {texels.At((part.min - rect.min) / rect.Size()), texels.At((part.max - rect.min) / rect.Size())};
}

/// Where the ray from a unit square's centre leaves it.
Vec2 EdgePoint(float degrees) {
    const Vec2 direction(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
    // Dividing by the longer component stretches the ray to the square's side: 45 degrees gives
    // (1, 1), 0 gives (0.5, 1).
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

Pixel Modulate(Pixel a, Pixel b) {
    const auto times = [](int x, int y) { return std::uint8_t((x * y + 127) / 255); };
    return {times(a.r, b.r), times(a.g, b.g), times(a.b, b.b), times(a.a, b.a)};
}

Color WithAlphaTimes(Color color, float factor) {
    color.a *= factor;
    return color;
}

}  // namespace

struct Painter::State {
    QuadBatch batch;
    // Declared after `batch`, which its callback uses. The callback cannot run during
    // construction, since the atlas's constructor resets without calling it.
    Atlas atlas{[this] { Flush(); }};
    Mat4 viewProjection{1};
    Mat4 transform{1};
    float pixelsPerUnit = 1;
    /// Of the canvas; none in a pass through a camera.
    std::optional<float> canvasPixelsPerUnit;
    /// Whether a local unit is `pixelsPerUnit` pixels exactly, upright, so that rasters can lie on the pixel grid.
    bool onPixelGrid = false;
    std::optional<Rect> clip;
    Blend blend = Blend::Normal;

    void Flush() { batch.Flush(viewProjection, atlas.Pixels()); }

    Pixel Premultiply(Color color) const {
        const auto byte = [](float value) { return std::uint8_t(value > 0 ? std::min(value, 1.f) * 255 + 0.5f : 0); };
        const float alpha = std::clamp(color.a, 0.f, 1.f);
        // White at half alpha becomes 128 in all four channels. Additive blending keeps the three
        // colours but sends an alpha of 0, so nothing of the target is taken away.
        return {byte(color.r * alpha), byte(color.g * alpha), byte(color.b * alpha),
                byte(blend == Blend::Normal ? alpha : 0)};
    }

    QuadBatch::Vertex VertexAt(Vec2 point, Vec2 texel, Pixel tint) const {
        return {Vec3(transform[0] * point.x + transform[1] * point.y + transform[3]), texel, tint};
    }

    void AddQuad(const Rect& rect, const Rect& texels, Pixel tint) {
        batch.Add({VertexAt(rect.min, texels.min, tint),
                   VertexAt({rect.max.x, rect.min.y}, {texels.max.x, texels.min.y}, tint),
                   VertexAt(rect.max, texels.max, tint),
                   VertexAt({rect.min.x, rect.max.y}, {texels.min.x, texels.max.y}, tint)});
    }

    /// Only what of `rect` lies within `shown`. `plain` is the colour of the texels when they all have the same.
    void AddCropped(const Rect& rect, const Rect& texels, const Rect& shown, Pixel tint,
                    std::optional<Pixel> plain = {}) {
        const Rect part = rect.Intersection(shown);
        if (part.IsEmpty() || plain == Pixel{}) return;
        if (plain && canvasPixelsPerUnit && part.Width() * part.Height() >= LargeArea) {
            // `FlushPlain` draws the whole batch without the texture, so the quads gathered before
            // must go first; this also keeps the order. The plain shader samples nothing, hence
            // the tint is multiplied by the colour here.
            Flush();
            AddQuad(part, texels, Modulate(*plain, tint));
            batch.FlushPlain(viewProjection);
        } else {
            AddQuad(part, Crop(texels, rect, part), tint);
        }
    }

    /// The sprite rasterised finely enough to be stretched over `size`.
    Atlas::SpriteEntry Stretched(const Sprite& sprite, Vec2 size) {
        const Vec2 stretch = sprite ? size / sprite.Size() : Vec2(1);
        // The more stretched axis decides: 100 by 50 units over 200 by 200 gives 4 rather than 2,
        // so neither axis is too coarse.
        return atlas.Find(sprite, std::max(stretch.x, stretch.y) * pixelsPerUnit);
    }

    Vec2 ToPixels(Vec2 point) const { return (point + Vec2(transform[3])) * pixelsPerUnit; }
    Vec2 FromPixels(Vec2 pixels) const { return pixels / pixelsPerUnit - Vec2(transform[3]); }

    /// Moves the rectangle by less than a pixel, so that its raster is not blurred by falling between two.
    Rect Snapped(const Rect& rect) const {
        if (!onPixelGrid) return rect;
        // Slightly more than a half, so that rounding noise cannot send an edge at half a pixel
        // either way. At 2 pixels a unit 10.3 becomes 20.6, then 21, then 10.5. Corners snap
        // separately, so rectangles that share an edge still share it.
        const auto snap = [&](Vec2 point) { return FromPixels(glm::floor(ToPixels(point) + 0.501f)); };
        return {snap(rect.min), snap(rect.max)};
    }

    /// `unitsPerPixel` is the size in local units of a pixel of the glyph's raster.
    void AddGlyph(char32_t character, Vec2 pen, GlyphStyle style, float unitsPerPixel, Color color) {
        if (onPixelGrid && style.size < Atlas::LargestGlyph) {
            const Vec2 exact = ToPixels(pen);
            // An exact x of 10.3 becomes 10.5, that is pen 10 and shift 0.5, while 10.8 becomes 11
            // and shift 0. Every finer fraction would need a raster of its own.
            const float x = RoundTo(1 / PenPlaces, exact.x);
            style.shift = x - std::floor(x);
            pen = FromPixels({std::floor(x), std::round(exact.y)});
            // The raster's size was rounded to whole pixels; one of its pixels must now cover just
            // one of the screen's.
            unitsPerPixel = 1 / pixelsPerUnit;
        }
        const auto [texels, offset] = atlas.Find(character, style);
        const Vec2 corner = pen + offset * unitsPerPixel;
        AddQuad({corner, corner + glm::abs(texels.Size()) * unitsPerPixel}, texels, Premultiply(color));
    }
};

Painter& Painter::Shared() {
    return *shared;
}

Painter::Painter() : state(std::make_unique<State>()) {}

Painter::~Painter() = default;

void Painter::Begin(const Mat4& viewProjection) {
    state->viewProjection = viewProjection;
    // Must come before `SetTransform`, which compares against it; without a value nothing counts
    // as on the pixel grid.
    state->canvasPixelsPerUnit.reset();
    SetTransform(Mat4(1), 1);
    SetBlend(Blend::Normal);
}

void Painter::BeginCanvas() {
    Gpu::BindScreen();
    glDisable(GL_DEPTH_TEST);
    Begin(glm::ortho(0.f, Screen::Size().x, 0.f, Screen::Size().y));
    // `Begin` has just cleared this, so it is set afterwards and the transform given again to work
    // out `onPixelGrid`.
    state->canvasPixelsPerUnit = Screen::PixelsPerUnit();
    SetTransform(Mat4(1), Screen::PixelsPerUnit());
}

void Painter::End() {
    SetClip(std::nullopt);
    state->Flush();
}

void Painter::SetTransform(const Mat4& localToWorld, float pixelsPerUnit) {
    state->transform = localToWorld;
    state->pixelsPerUnit = pixelsPerUnit;
    state->onPixelGrid = state->canvasPixelsPerUnit == pixelsPerUnit && Vec2(localToWorld[0]) == Vec2(1, 0) &&
                         Vec2(localToWorld[1]) == Vec2(0, 1);
}

void Painter::SetClip(const std::optional<Rect>& clip) {
    if (clip == state->clip) return;
    // The scissor applies when the batch is drawn, so what waits must be drawn under the old clip.
    state->Flush();
    state->clip = clip;
    if (!clip) return glDisable(GL_SCISSOR_TEST);

    const auto toPixels = [](Vec2 point) {
        return glm::ivec2(glm::round(glm::clamp(point, Vec2(0), Screen::Size()) * Screen::PixelsPerUnit()));
    };
    const glm::ivec2 corner = toPixels(clip->min);
    // OpenGL rejects a negative size; a clip that is inverted or off the screen becomes empty and
    // hides everything.
    const glm::ivec2 size = glm::max(toPixels(clip->max) - corner, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(Screen::Viewport().x + corner.x, Screen::Viewport().y + corner.y, size.x, size.y);
}

void Painter::SetBlend(Blend blend) {
    state->blend = blend;
}

void Painter::Draw(const Sprite& sprite, const Rect& rect, Color tint) {
    DrawPart(sprite, rect, Whole, tint);
}

void Painter::DrawPart(const Sprite& sprite, const Rect& rect, const Rect& part, Color tint) {
    if (rect.IsEmpty() || tint.a <= 0) return;
    const Rect area = state->Snapped(rect);
    const auto [texels, middle] = state->Stretched(sprite, rect.Size());
    // A sliced sprite's `middle` speaks only for the part within its border, not for the whole
    // picture drawn here.
    state->AddCropped(area, texels, {area.At(part.min), area.At(part.max)}, state->Premultiply(tint),
                      sprite.IsSliced() ? std::nullopt : middle);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& rect, Color tint, float borderScale, const Rect& part) {
    if (!sprite.IsSliced()) return DrawPart(sprite, rect, part, tint);
    if (rect.IsEmpty() || tint.a <= 0) return;

    const Sprite::Border border = sprite.SliceBorder();
    const Vec2 low(border.left, border.bottom), high(border.right, border.top);
    const Rect area = state->Snapped(rect);
    // The floor of 1 avoids dividing by zero when an axis has no border.
    const Vec2 room = area.Size() / glm::max(low + high, 1.f);
    // With a `borderScale` of 1, borders of 30 on both sides in 40 units leave room for 40 / 60,
    // so all borders shrink to two thirds, 20 units each, and the middle column is empty.
    const float scale = std::min({borderScale, room.x, room.y});
    const auto [texels, middle] = state->atlas.Find(sprite, scale * state->pixelsPerUnit);

    const std::array cuts{area.min, area.min + low * scale, area.max - high * scale, area.max};
    const std::array texelCuts{texels.min, texels.At(low / sprite.Size()), texels.At(1.f - high / sprite.Size()),
                               texels.max};
    const Rect shown{area.At(part.min), area.At(part.max)};
    const Pixel color = state->Premultiply(tint);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& at) {
                return Rect{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
            };
            state->AddCropped(cell(cuts), cell(texelCuts), shown, color,
                              row == 1 && column == 1 ? middle : std::nullopt);
        }
    }
}

void Painter::DrawTiled(const Sprite& sprite, const Rect& rect, Vec2 tileSize, Color tint, Vec2 scroll) {
    if (rect.IsEmpty() || tint.a <= 0) return;
    tileSize = glm::max(tileSize, rect.Size() / MostTilesAcross);
    const Rect texels = state->Stretched(sprite, tileSize).texels;
    const Pixel color = state->Premultiply(tint);
    // `fract` is never negative, so a scroll of -0.25 starts as 0.75 does, and the first tile
    // begins less than a tile before the rectangle.
    const Vec2 origin = rect.min - glm::fract(scroll) * tileSize;
    const glm::ivec2 count(glm::ceil((rect.max - origin) / tileSize));
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Vec2 tile(column, row);
            state->AddCropped({origin + tile * tileSize, origin + (tile + 1.f) * tileSize}, texels, rect, color);
        }
    }
}

void Painter::DrawSector(const Sprite& sprite, const Rect& rect, float startDegrees, float sweepDegrees, Color tint) {
    if (std::abs(sweepDegrees) >= 360) return Draw(sprite, rect, tint);
    if (rect.IsEmpty() || tint.a <= 0) return;

    const Rect area = state->Snapped(rect);
    const Rect texels = state->Stretched(sprite, rect.Size()).texels;
    const Pixel color = state->Premultiply(tint);
    const auto vertex = [&](Vec2 fraction) { return state->VertexAt(area.At(fraction), texels.At(fraction), color); };
    // A negative sweep is turned round: start 90 and sweep -60 run from 30 to 90.
    float from = std::fmod(startDegrees + std::min(sweepDegrees, 0.f), 360.f);
    const float end = from + std::abs(sweepDegrees);
    // One triangle for each side of the rectangle that the sector touches.
    for (float corner = std::floor((from + 45) / 90) * 90 + 45; from < end; corner += 90) {
        // Sides meet at 45, 135 and so on, so 30 to 200 splits into 30 to 45, 45 to 135 and 135 to
        // 200. A triangle reaching past a corner would cut it off.
        const float to = std::min(corner, end);
        const QuadBatch::Vertex last = vertex(EdgePoint(to));
        state->batch.Add({vertex(Vec2(0.5f)), vertex(EdgePoint(from)), last, last});
        from = to;
    }
}

void Painter::DrawText(const TextLayout& layout, Vec2 origin, const TextLook& look) {
    const float pixels = std::min(std::round(layout.size * state->pixelsPerUnit), Atlas::LargestGlyph);
    if (!(pixels >= 1) || look.color.a <= 0) return;
    // 200 units at 2 pixels each would need 400 pixels; capped at 320, each raster pixel covers
    // 0.625 units.
    const float unitsPerPixel = layout.size / pixels;

    // Rounding serves the atlas key, which counts these lengths in quarter pixels: at 32 pixels an
    // outline of 0.09 is 2.88, drawn as 3.
    const GlyphStyle backing{
        .size = pixels,
        .swell = RoundTo(Atlas::GlyphPrecision, std::clamp(look.outline, 0.f, WidestOutline) * pixels),
        .drop = RoundTo(Atlas::GlyphPrecision, std::clamp(look.shadow, 0.f, LongestShadow) * pixels)};
    // All outlines go first, lest one cover the letter before it.
    if (backing.swell > 0 || backing.drop > 0) {
        // It shows through a fading letter, so it fades faster.
        const Color color = WithAlphaTimes(look.outlineColor, look.color.a * look.color.a);
        for (const PlacedGlyph& glyph : layout.glyphs)
            state->AddGlyph(glyph.character, origin + glyph.position, backing, unitsPerPixel, color);
    }
    for (const PlacedGlyph& glyph : layout.glyphs) {
        const Color color = glyph.color ? WithAlphaTimes(*glyph.color, look.color.a) : look.color;
        state->AddGlyph(glyph.character, origin + glyph.position, {.size = pixels}, unitsPerPixel, color);
    }
}

}  // namespace engine
