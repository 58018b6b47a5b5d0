#pragma once

#include <vector>

#include "engine/base/Rect.h"
#include "engine/platform/Bitmap.h"

namespace engine {

struct GlyphCoverage;

/// How to draw a glyph, all in pixels.
struct GlyphStyle {
    float size = 0;
    /// How far to swell the shape on all sides, which makes an outline.
    float swell = 0;
    /// How far to draw the swollen shape out downwards, which makes a shadow.
    float drop = 0;
    /// The pen's place within its pixel, so that letters keep their spacing and still land on whole pixels.
    float shift = 0;
};

/// A white glyph, and its bottom left corner in pixels from the pen.
struct GlyphImage {
    Bitmap bitmap;
    Vec2 offset;
};

/// A glyph kept as the distance to its edge, from which it is drawn smooth at any size and with any round outline.
class GlyphShape {
public:
    explicit GlyphShape(const GlyphCoverage& coverage);

    GlyphImage Draw(const GlyphStyle& style) const;

private:
    /// Both count pixels of the distance field, the point from the pen. Negative is inside.
    float DistanceAt(Vec2 point) const;

    PixelSize size;
    Vec2 pen;
    Rect ink;
    std::vector<float> distances;
};

}  // namespace engine
