/*
 * Passes its text to WorldLettering with the plane scaled to the height of the font, and skips
 * empty text.
 */
#include "engine/render/WorldText.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/frame/View.h"
#include "engine/render/paint/Painter.h"
#include "engine/scene/Transform.h"

namespace engine {

ENGINE_REGISTER(WorldText)

namespace {

constexpr float WorldUnitsPerFontUnit = 0.1f;

}  // namespace

void WorldText::Paint(Painter& painter, const View& view, Color tint) {
    // A fontSize of 6 stands 0.6 world units tall; the outline scales along with it.
    const float height = fontSize * WorldUnitsPerFontUnit;
    if (text.empty() || height <= 0) return;
    lettering.Paint(painter, text, pivot, glm::scale(Plane(view), Vec3(height)),
                    view.PixelsPerUnit(transform->Position()) * height, {tint, outlineColor, outline, outline / 2});
}

}  // namespace engine
