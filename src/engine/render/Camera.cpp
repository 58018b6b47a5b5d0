/*
 * Keeps the enabled cameras in a list, picks the foremost of them, and converts points between the
 * world, the viewport and the screen. The conversions and the projection all rest on `Opening`, so
 * a change to the framing there reaches picking and drawing alike. No result is cached: each call
 * reads the transform, the fields and the screen size afresh.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/Lists.h"
#include "engine/base/PerRun.h"
#include "engine/base/Rect.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Transform.h"

namespace engine {

ENGINE_REGISTER(Camera)

namespace {

constexpr float FrameAspect = 9.0f / 16;
constexpr float LeastDepth = 1e-6f;

PerRun<std::vector<Camera*>> enabledCameras;

// The `>=` lets a later entry win a tie, and enabling appends, so the newest of equals is chosen.
// Null if none fits.
Camera* Foremost(bool mainOnly) {
    Camera* foremost = nullptr;
    for (Camera* camera : *enabledCameras)
        if ((camera->isMain || !mainOnly) && (!foremost || camera->priority >= foremost->priority)) foremost = camera;
    return foremost;
}

/// The edges of the screen in the camera's own space, one unit ahead of it.
Rect Opening(const Camera& camera) {
    const float frameHeight = 2 * std::tan(camera.fieldOfView * DegreesToRadians / 2);
    const float aspect = Screen::Size().x / Screen::Size().y;
    // On a 9:18 screen the aspect is 0.5, so the height grows by 0.5625 / 0.5 = 1.125. The extra
    // eighth lies below the frame in the share `anchor`. On a wider screen the factor stays 1 and
    // only the width grows.
    const float height = frameHeight * std::max(FrameAspect / aspect, 1.0f);
    const Vec2 bottomLeft(-height * aspect / 2, -frameHeight / 2 - (height - frameHeight) * camera.anchor);
    return {bottomLeft, bottomLeft + Vec2(height * aspect, height)};
}

}  // namespace

Ref<Camera> Camera::Main() {
    return Foremost(true);
}

Ref<Camera> Camera::Drawing() {
    return Foremost(false);
}

void Camera::OnEnable() {
    enabledCameras->push_back(this);
}

void Camera::OnDisable() {
    RemoveFirst(*enabledCameras, this);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 local = glm::conjugate(transform->Rotation()) * (point - transform->Position());
    // Keeps the division finite for points level with the camera. The z returned is still the true
    // one.
    const float depth = std::abs(local.z) < LeastDepth ? LeastDepth : local.z;
    const Rect opening = Opening(*this);
    return {(Vec2(local) / depth - opening.min) / opening.Size(), local.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3(Screen::Size(), 1);
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    return transform->Position() + transform->Rotation() * (Vec3(Opening(*this).At(point), 1) * point.z);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    return ViewportToWorld(point / Vec3(Screen::Size(), 1));
}

Mat4 Camera::ViewProjection() const {
    const Rect opening = Opening(*this);
    const Vec2 scale = 2.0f / opening.Size();
    // The shift sits in the column that z multiplies, and w is z, so it comes out constant after
    // the division. Depth runs from -1 at `nearPlane` to 1 at `farPlane`: with 1 and 200, a z of 1
    // gives (201 - 400) / 199 = -1.
    const Vec2 shift = -opening.Center() * scale;
    const float range = farPlane - nearPlane;
    const Mat4 projection(Vec4(scale.x, 0, 0, 0), Vec4(0, scale.y, 0, 0),
                          Vec4(shift, (farPlane + nearPlane) / range, 1),
                          Vec4(0, 0, -2 * farPlane * nearPlane / range, 0));
    return glm::translate(projection * glm::mat4_cast(glm::conjugate(transform->Rotation())), -transform->Position());
}

}  // namespace engine
