#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Shows a tinted sprite, or without one a plain rectangle. Unlike a text, it catches touches unless told not to.
class Image : public Graphic {
public:
    enum class Mode {
        Natural,  ///< Nine-sliced when the sprite has a border, else as large as fits without changing shape.
        Stretched,
        Tiled,
    };
    ENGINE_NESTED_ENUM(Mode, Natural, Stretched, Tiled)

    /// The way in which the image grows as `fill` goes from 0 to 1.
    enum class Direction { Right, Left, Up, Down, Clockwise, Anticlockwise };
    ENGINE_NESTED_ENUM(Direction, Right, Left, Up, Down, Clockwise, Anticlockwise)

    Image() { catchesPointer = true; }

    Sprite sprite;
    Mode mode = Mode::Natural;
    /// Scales a nine-slice border or a tile.
    float detailScale = 1;
    /// How far the tiles are scrolled, in tiles.
    Vec2 tileOffset;

    float fill = 1;
    Direction fillDirection = Direction::Right;
    /// Where a round fill begins, in degrees clockwise from the top.
    float fillStart = 0;

    /// Adds light to what is behind instead of covering it.
    bool additive = false;
    /// A promise that it has no see-through pixel. While it covers the screen, nothing behind it is drawn.
    bool opaque = false;

    void Paint(Painter& painter, Color tint) override;
    bool IsOpaque() const override { return opaque && fill >= 1; }

private:
    void PaintSliced(Painter& painter, const Rect& rect, Color tint) const;
    /// The filled fractions of the rectangle, for a straight fill.
    Rect FilledPart(float amount) const;

    ENGINE_COMPONENT(Image, Graphic,
                     (sprite, mode, detailScale, tileOffset, fill, fillDirection, fillStart, additive, opaque))
};

}  // namespace engine
