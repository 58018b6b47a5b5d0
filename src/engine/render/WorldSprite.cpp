/*
 * Paints a picture into its plane, measured in sprite units, as a sector, a nine-slice or a plain
 * part.
 */
#include "engine/render/WorldSprite.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/frame/View.h"
#include "engine/render/paint/Painter.h"
#include "engine/scene/Transform.h"

namespace engine {

ENGINE_REGISTER(WorldSprite)

namespace {

constexpr float SpriteUnitsPerWorldUnit = 100;

}  // namespace

void WorldSprite::Paint(Painter& painter, const View& view, Color tint) {
    // A size of 2 by 1 gives a half of 100 by 50, so the rectangle runs from -100 to 100 across.
    const Vec2 half = (size ? *size * SpriteUnitsPerWorldUnit : sprite.Size()) / 2.0f;
    const Rect rect{-half, half};
    const Rect part{{0, 0}, {Clamp01(fill), 1}};
    if (rect.IsEmpty() || part.IsEmpty()) return;

    painter.SetBlend(additive ? Painter::Blend::Additive : Painter::Blend::Normal);
    painter.SetTransform(glm::scale(Plane(view), Vec3(1 / SpriteUnitsPerWorldUnit)),
                         view.PixelsPerUnit(transform->Position()) / SpriteUnitsPerWorldUnit);
    // A sector goes before the other two and ignores the border; fill then matters only when it
    // leaves nothing. 90 degrees start at -45.
    if (sector < 360) {
        painter.DrawSector(sprite, rect, -sector / 2, sector, tint);
    } else if (sprite.IsSliced()) {
        painter.DrawSliced(sprite, rect, tint, 1, part);
    } else {
        painter.DrawPart(sprite, rect, part, tint);
    }
}

}  // namespace engine
