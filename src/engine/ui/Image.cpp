/*
 * Draws an element's picture in one of four ways: tiled, as a sector for a partial circular fill,
 * sliced, or as a plain part of the sprite. For straight fills, FilledPart turns the amount into a
 * rectangle in fractions, which the sliced and plain ways share.
 */
#include "engine/ui/Image.h"

#include "engine/render/paint/Painter.h"

namespace engine {
namespace {

Rect FitInside(const Rect& rect, Vec2 shape) {
    const Vec2 room = rect.Size() / shape;
    // The tighter axis sets the scale: a 100 by 50 shape in a 200 by 200 rectangle takes min(2, 4)
    // = 2 and becomes 200 by 100.
    const Vec2 half = shape * std::min(room.x, room.y) * 0.5f;
    return {rect.Center() - half, rect.Center() + half};
}

}  // namespace

ENGINE_REGISTER(Image)

void Image::Paint(Painter& painter, Color tint) {
    Rect rect = Rectangle().LocalRect();
    // Put this way round, the test stops a NaN fill as well.
    if (!(fill > 0) || rect.IsEmpty()) return;
    painter.SetBlend(additive ? Painter::Blend::Additive : Painter::Blend::Normal);

    const bool isNatural = sprite && mode == Mode::Natural;
    if (isNatural && !sprite.IsSliced()) rect = FitInside(rect, sprite.Size());

    if (sprite && mode == Mode::Tiled) {
        painter.DrawTiled(sprite, rect, sprite.Size() * detailScale, tint, tileOffset);
    } else if (fillDirection >= Direction::Clockwise && fill < 1) {
        painter.DrawSector(sprite, rect, fillStart, fill * (fillDirection == Direction::Clockwise ? 360 : -360), tint);
    } else if (isNatural && sprite.IsSliced()) {
        PaintSliced(painter, rect, tint);
    } else {
        painter.DrawPart(sprite, rect, FilledPart(fill), tint);
    }
}

// A bar keeps both of its round ends as it shortens, and is cut only once they meet.
void Image::PaintSliced(Painter& painter, const Rect& rect, Color tint) const {
    const Sprite::Border border = sprite.SliceBorder();
    const bool isUpright = fillDirection == Direction::Up || fillDirection == Direction::Down;
    const float ends =
        isUpright ? (border.top + border.bottom) / rect.Height() : (border.left + border.right) / rect.Width();
    // A bar 200 wide with side borders of 20 has ends of 0.2 at a detail scale of 1. A fill of 0.5
    // draws half the bar uncut; a fill of 0.1 keeps the length at 0.2 and shows 0.1 / 0.2, half of
    // that. Paint lets only a fill above 0 through, so the length is never 0 in the division.
    const float length = Clamp01(std::max(fill, ends * detailScale));
    const Rect part = FilledPart(length);
    painter.DrawSliced(sprite, {rect.At(part.min), rect.At(part.max)}, tint, detailScale, FilledPart(fill / length));
}

Rect Image::FilledPart(float amount) const {
    amount = Clamp01(amount);
    switch (fillDirection) {
        case Direction::Left: return {{1 - amount, 0}, {1, 1}};
        case Direction::Up: return {{0, 0}, {1, amount}};
        case Direction::Down: return {{0, 1 - amount}, {1, 1}};
        default: return {{0, 0}, {amount, 1}};
    }
}

}  // namespace engine
