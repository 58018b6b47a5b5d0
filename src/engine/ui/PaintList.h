#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"

namespace engine {

class Camera;
class Graphic;
class Transform;

/// What the canvases show in one frame, back to front. It leaves out whatever is faded out, scaled to nothing, scrolled
/// out of view or behind an opaque image that covers the screen. Gathering needs no GL.
class PaintList {
public:
    struct Item {
        Graphic* graphic;
        Mat4 matrix;
        Color tint;
        std::optional<Rect> clip;
        /// Null on a screen canvas.
        const Camera* camera;
    };

    /// The items are good until the scene next changes.
    void Gather();
    std::span<const Item> Items() const { return items; }
    /// Whether nothing of the 3D world would be seen.
    bool HidesWorld() const { return hidesWorld; }
    void Paint() const;

private:
    /// What an element takes over from those above it.
    struct Inherited {
        Color tint;
        std::optional<Rect> clip;
        /// The press of a widget, applied to world positions.
        std::optional<Mat4> press;
        const Camera* camera = nullptr;
    };

    void Visit(Transform& node, Inherited above);
    void Add(Graphic& graphic, const Inherited& above);

    std::vector<Item> items;
    Rect screen;
    bool hidesWorld = false;
};

}  // namespace engine
