#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Looks at the world along its object's +z. It is framed for a 9:16 screen and always shows that whole frame: a taller
/// screen sees more above and below it, a wider one more at the sides. Its projections need no GL.
class Camera : public Component {
public:
    /// Degrees from the top to the bottom of the 9:16 frame.
    float fieldOfView = 40;
    /// Where the frame sits on a taller screen: 0 at the bottom, 1 at the top.
    float anchor = 0.5f;
    float nearPlane = 1;
    float farPlane = 200;
    Color background{0.36f, 0.62f, 0.32f, 1};
    bool drawsShadows = true;
    bool isMain = true;
    /// The enabled camera with the highest priority draws; among equals, the one enabled last.
    int priority = 0;

    /// The foremost enabled camera marked `isMain`, if any.
    static Ref<Camera> Main();
    /// The foremost enabled camera, if any.
    static Ref<Camera> Drawing();

    /// Viewport points run from (0, 0) at the bottom left to (1, 1), screen points likewise in canvas units.
    /// In both, z is the distance in front of the camera, and negative behind it.
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;

    Mat4 ViewProjection() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    ENGINE_COMPONENT(Camera, Component,
                     (fieldOfView, anchor, nearPlane, farPlane, background, drawsShadows, isMain, priority))
};

}  // namespace engine
