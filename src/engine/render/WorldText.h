#pragma once

#include <string>

#include "engine/render/FlatVisual.h"
#include "engine/render/WorldLettering.h"

namespace engine {

/// Outlined text in the world. It is laid out when it is drawn, so writing to it costs nothing more than the string.
class WorldText : public FlatVisual {
public:
    std::string text;
    /// In tenths of a world unit.
    float fontSize = 6;
    /// The point of the text that stands at the object: (0, 0) is its bottom left, (1, 1) its top right.
    Vec2 pivot{0.5f, 0.5f};
    Color outlineColor{0.1f, 0.11f, 0.2f, 1};
    /// A fraction of the font size.
    float outline = 0.12f;

    void Paint(Painter& painter, const View& view, Color tint) override;

private:
    WorldLettering lettering;

    ENGINE_COMPONENT(WorldText, FlatVisual, (text, fontSize, pivot, outlineColor, outline))
};

}  // namespace engine
