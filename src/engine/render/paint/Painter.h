#pragma once

#include <memory>
#include <optional>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/render/Sprite.h"

namespace engine {

struct TextLayout;

/// How glyphs are coloured. Lengths are fractions of the font size, so one look serves every size.
struct TextLook {
    Color color{1, 1, 1, 1};
    /// Of the outline and the drop shadow. Its alpha is multiplied by the text's.
    Color outlineColor{0, 0, 0, 1};
    /// About 0.09 looks bold; at most 0.2.
    float outline = 0;
    /// How far the outline is drawn out downwards. About 0.07 looks raised.
    float shadow = 0;
};

/// Draws sprites and text, in the order given, for the interface and the world alike. Everything comes from one atlas,
/// so a pass is a single draw call however much it holds, but for changes of clip and very large areas of one colour.
///
/// Shapes are given in a local x-y plane, y up. Where a sprite is asked for, none stands for plain white.
class Painter {
public:
    enum class Blend { Normal, Additive };

    /// The painter of this run. It needs a GL context.
    static Painter& Shared();

    Painter();
    ~Painter();

    /// Starts a pass into the bound target. It turns blending on and culling off, and leaves depth state to the caller.
    void Begin(const Mat4& viewProjection);
    /// Starts a pass over the screen in canvas units, without depth. Unscaled text snaps to pixels in it.
    void BeginCanvas();
    void End();

    /// Places the local plane for what follows. `pixelsPerUnit` is how large a local unit shows, which decides how
    /// finely sprites and glyphs are rasterised. Each new value costs a rasterising, so pass the size at rest rather
    /// than an animated one.
    void SetTransform(const Mat4& localToWorld, float pixelsPerUnit);
    /// Confines what follows to a rectangle of the canvas. Only for a canvas pass.
    void SetClip(const std::optional<Rect>& clip);
    /// Costs no draw call.
    void SetBlend(Blend blend);

    void Draw(const Sprite& sprite, const Rect& rect, Color tint);
    /// Only the `part` of the picture, in fractions of `rect`: a linear fill.
    void DrawPart(const Sprite& sprite, const Rect& rect, const Rect& part, Color tint);
    /// Stretches the middle and keeps the border, times `borderScale`. A border too large for `rect` shrinks evenly.
    void DrawSliced(const Sprite& sprite, const Rect& rect, Color tint, float borderScale = 1,
                    const Rect& part = {{0, 0}, {1, 1}});
    /// Repeats the sprite from the bottom left, starting `scroll` tiles into the pattern.
    void DrawTiled(const Sprite& sprite, const Rect& rect, Vec2 tileSize, Color tint, Vec2 scroll = {});
    /// A radial fill. Degrees count clockwise from straight up, and a negative sweep runs anticlockwise.
    void DrawSector(const Sprite& sprite, const Rect& rect, float startDegrees, float sweepDegrees, Color tint);
    /// `origin` is the bottom left of the layout's box. Colour tags replace the look's colour but keep its alpha.
    void DrawText(const TextLayout& layout, Vec2 origin, const TextLook& look);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace engine
