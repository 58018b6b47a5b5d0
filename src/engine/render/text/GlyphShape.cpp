#include "engine/render/text/GlyphShape.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Typeface.h"

namespace engine {
namespace {

/// The field reaches this far beyond the ink, which bounds the width of an outline.
constexpr int Margin = Typeface::RasterSize / 4;
/// In ems. Even the heaviest cut of the typeface looks thin inside an outline.
constexpr float ExtraWeight = 0.012f;
constexpr float Far = 1e6f;

/// Lowers each squared distance to the least that a neighbour along one axis offers. Only distances within the margin
/// matter, and no neighbour farther away than the best so far can improve on it.
void Spread(std::vector<float>& squares, int lines, int lineStride, int length, int stride) {
    std::vector<float> line(length);
    for (int start = 0; start < lines * lineStride; start += lineStride) {
        for (int i = 0; i < length; ++i) line[i] = squares[start + i * stride];
        for (int i = 0; i < length; ++i) {
            float best = line[i];
            for (int step = 1; step <= Margin && step * step < best; ++step) {
                const float nearer = std::min(line[std::max(i - step, 0)], line[std::min(i + step, length - 1)]);
                best = std::min(best, nearer + step * step);
            }
            squares[start + i * stride] = best;
        }
    }
}

/// The distance from each pixel to what `cover` covers. A partly covered pixel tells how far off its centre the edge
/// is.
std::vector<float> DistancesTo(std::vector<float> cover, PixelSize size) {
    for (float& value : cover) value = value == 0 ? Far : std::pow(std::max(0.f, 0.5f - value), 2.f);
    Spread(cover, size.height, size.width, size.width, 1);
    Spread(cover, size.width, 1, size.height, size.width);
    for (float& value : cover) value = std::sqrt(value);
    return cover;
}

/// Evens out the ripple that the pixel grid leaves along slanted edges.
void Smooth(std::vector<float>& field, int width) {
    for (const int stride : {1, width}) {
        const std::vector<float> rough = field;
        for (int i = stride; i + stride < std::ssize(field); ++i)
            field[i] = (rough[i - stride] + rough[i] + rough[i + stride]) / 3;
    }
}

/// In pixels from the top left; empty for a blank glyph.
Rect InkOf(const GlyphCoverage& glyph) {
    Rect ink{Vec2(Far), Vec2(0)};
    for (int y = 0; y < glyph.size.height; ++y)
        for (int x = 0; x < glyph.size.width; ++x)
            if (glyph.alpha[y * glyph.size.width + x] > 0)
                ink = {glm::min(ink.min, Vec2(x, y)), glm::max(ink.max, Vec2(x + 1, y + 1))};
    return ink;
}

}  // namespace

GlyphShape::GlyphShape(const GlyphCoverage& glyph) {
    const Rect inked = InkOf(glyph);
    if (inked.IsEmpty()) return;
    const glm::ivec2 first(inked.min), last(inked.max);
    size = {last.x - first.x + 2 * Margin, last.y - first.y + 2 * Margin};
    ink = {Vec2(first.x - glyph.penX, glyph.penY - last.y), Vec2(last.x - glyph.penX, glyph.penY - first.y)};
    pen = Vec2(Margin) - ink.min;

    std::vector<float> cover(size.width * size.height);
    for (int y = first.y; y < last.y; ++y)
        for (int x = first.x; x < last.x; ++x)
            cover[(Margin + last.y - 1 - y) * size.width + Margin + x - first.x] =
                glyph.alpha[y * glyph.size.width + x] / 255.f;

    distances = DistancesTo(cover, size);
    for (float& value : cover) value = 1 - value;
    const std::vector<float> depths = DistancesTo(std::move(cover), size);
    std::ranges::transform(distances, depths, distances.begin(), std::minus{});
    Smooth(distances, size.width);
}

float GlyphShape::DistanceAt(Vec2 point) const {
    const Vec2 at = point + pen - 0.5f;
    if (at.x < 0 || at.y < 0 || at.x >= size.width - 1 || at.y >= size.height - 1) return Far;
    const glm::ivec2 cell(at);
    const Vec2 within = at - Vec2(cell);
    const float* below = &distances[cell.y * size.width + cell.x];
    const float* above = below + size.width;
    return glm::mix(glm::mix(below[0], below[1], within.x), glm::mix(above[0], above[1], within.x), within.y);
}

GlyphImage GlyphShape::Draw(const GlyphStyle& style) const {
    if (distances.empty()) return {};
    const float scale = style.size / Typeface::RasterSize;
    const Vec2 shift(style.shift, 0);
    const float reach = style.swell + style.size * ExtraWeight + 0.5f;
    const Vec2 low = glm::floor(ink.min * scale + shift - Vec2(reach, reach + style.drop));
    const glm::ivec2 extent(glm::ceil(ink.max * scale + shift + reach) - low);
    const int dropSteps = std::ceil(style.drop);

    GlyphImage image{Bitmap({extent.x, extent.y}), low};
    for (int y = 0; y < extent.y; ++y) {
        for (int x = 0; x < extent.x; ++x) {
            const Vec2 centre = low + Vec2(x, extent.y - 1 - y) + 0.5f - shift;
            float distance = DistanceAt(centre / scale);
            for (int step = 1; step <= dropSteps; ++step)
                distance = std::min(distance, DistanceAt((centre + Vec2(0, style.drop * step / dropSteps)) / scale));
            const auto alpha = std::uint8_t(std::lrint(std::clamp(reach - distance * scale, 0.f, 1.f) * 255));
            image.bitmap.At(x, y) = {alpha, alpha, alpha, alpha};
        }
    }
    return image;
}

}  // namespace engine
