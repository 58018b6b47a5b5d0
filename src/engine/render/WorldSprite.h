#pragma once

#include <optional>

#include "engine/render/FlatVisual.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A picture in the world, centred on its object. Without a sprite it is a plain rectangle.
class WorldSprite : public FlatVisual {
public:
    Sprite sprite;
    /// In world units; unless given, a hundredth of the sprite's own. A nine-slice sprite keeps its border.
    std::optional<Vec2> size;
    /// The part shown, from the left.
    float fill = 1;
    /// The degrees shown, centred on the top of the picture.
    float sector = 360;
    bool additive = false;

    void Paint(Painter& painter, const View& view, Color tint) override;

private:
    ENGINE_COMPONENT(WorldSprite, FlatVisual, (sprite, size, fill, sector, additive))
};

}  // namespace engine
