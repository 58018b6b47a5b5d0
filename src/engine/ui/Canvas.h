#pragma once

#include <vector>

#include "engine/ui/RectTransform.h"

namespace engine {

class Camera;

/// The root of an interface, and its object's transform. A screen canvas covers the screen with its pivot at the
/// centre, so that world positions below it are screen positions. A world canvas is a rectangle of `size` in the 3D
/// world, drawn over it. Inside another canvas it is a plain rectangle that fills its parent.
class Canvas : public RectTransform {
public:
    enum class Space { Screen, World };
    ENGINE_NESTED_ENUM(Space, Screen, World)

    Space space = Space::Screen;
    /// Higher is nearer; among equals, a screen canvas, and then the one enabled last.
    int order = 0;
    /// What a world canvas is seen through; the main camera when empty.
    Ref<Camera> camera;

    /// The live canvases that lie in no other, back to front.
    static std::vector<Ref<Canvas>> Roots();

    bool IsInWorld() const { return space == Space::World; }
    /// Empty for a screen canvas, and for a world canvas while there is no camera.
    Ref<Camera> Viewer() const;
    /// Follows the size of the screen.
    using RectTransform::Refit;

    void ReadContent(const ContentNode& node);

private:
    Rect Frame() const override;
    void OnEnable() override;
    void OnDisable() override;

    ENGINE_COMPONENT(Canvas, RectTransform, (space, order))
};

}  // namespace engine
