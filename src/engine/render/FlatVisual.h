#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/render/Visual.h"

namespace engine {

class Painter;
struct View;

enum class Facing {
    /// In the object's x-y plane, reading rightly for a camera that looks along its +z. The back shows it mirrored.
    Object,
    /// Always square to the camera, keeping only the object's place and scale.
    Camera,
    /// In the object's x-z plane, with its top towards +z.
    Ground,
};
ENGINE_ENUM(Facing, Object, Camera, Ground)

/// What sprites, text and particles in the world share: they are flat, unlit and blended, so their order matters.
class FlatVisual : public Visual {
public:
    Color color{1, 1, 1, 1};
    Facing facing = Facing::Object;
    /// A higher order draws later; within one order, the nearer.
    int order = 0;
    /// Draws over all models, and as sharply as the interface: for bars and numbers.
    bool onTop = false;

    void Submit(DrawList& list) override;
    /// `tint` is `color` faded by the groups above.
    virtual void Paint(Painter& painter, const View& view, Color tint) = 0;

protected:
    /// The rotation of the plane to paint in, for something that is itself turned by `own`.
    Quat PlaneRotation(Quat own, const View& view) const;
    /// Where the plane to paint in lies in the world.
    Mat4 Plane(const View& view) const;

private:
    ENGINE_COMPONENT(FlatVisual, Visual, (color, facing, order, onTop))
};

}  // namespace engine
