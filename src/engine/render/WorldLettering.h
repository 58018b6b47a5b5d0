#pragma once

#include <string>

#include "engine/render/text/TextLayout.h"

namespace engine {

class Painter;
struct TextLook;

/// Paints a text into a plane of the world, and keeps its layout until the text changes.
class WorldLettering {
public:
    /// The font is one unit of the plane tall, which covers `pixelsPerUnit`. `pivot` of the text stands at the origin.
    void Paint(Painter& painter, const std::string& text, Vec2 pivot, const Mat4& plane, float pixelsPerUnit,
               const TextLook& look);

private:
    std::string arrangedText;
    TextLayout layout;
};

}  // namespace engine
