/*
 * Lays a text out at one fixed size and scales it into the plane, so a change of size needs no new
 * layout.
 */
#include "engine/render/WorldLettering.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/paint/Painter.h"

namespace engine {
namespace {

constexpr TextFormat Format{.size = 40, .wrap = false};

}  // namespace

void WorldLettering::Paint(Painter& painter, const std::string& text, Vec2 pivot, const Mat4& plane,
                           float pixelsPerUnit, const TextLook& look) {
    if (text != arrangedText) {
        arrangedText = text;
        layout = TextLayout::Arrange(text, Format, {0, 0});
    }
    painter.SetBlend(Painter::Blend::Normal);
    painter.SetTransform(glm::scale(plane, Vec3(1 / Format.size)), pixelsPerUnit / Format.size);
    // Shifting by the pivot's place within the bounds brings that point to the origin.
    painter.DrawText(layout, -layout.bounds.At(pivot), look);
}

}  // namespace engine
