/*
 * Places the rig anew in each late update from the player, the optional target and an offset
 * computed once at start, then shifts it if the main camera has lost one of them.
 */
#include "services/CameraFollow.h"

#include "engine/render/Camera.h"

namespace brimhold {
namespace {

constexpr float Pitch = 60;
/// The part of the viewport, along each axis, into which a lost target is brought back.
constexpr float InnerMin = 0.1f;
constexpr float InnerMax = 0.9f;

bool Sees(const Camera& camera, Vec3 point) {
    const Vec3 seen = camera.WorldToViewport(point);
    return seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
}

// Zero inside the inner part, signed outside it: 1.2 gives 0.3 and -0.2 gives -0.3.
float Overshoot(float viewport) {
    return viewport - std::clamp(viewport, InnerMin, InnerMax);
}

}  // namespace

ENGINE_REGISTER(CameraFollow)

void CameraFollow::OnStart() {
    cameraOffset = AngleAxis(Pitch, Axis::Right) * -Axis::Forward * cameraDistance;
}

void CameraFollow::OnLateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!player || !camera) return;
    const Vec3 base = target ? (player->Position() + target->Position()) / 2.0f : player->Position();
    Vec3 position = Flat(base + cameraOffset) + Axis::Up * cameraHeight;
    // Visibility is judged before SetPosition moves the rig. A lost target takes precedence;
    // otherwise the player is checked, and losing it raises the rig.
    if (target && !Sees(*camera, target->Position())) {
        const Vec3 seen = camera->WorldToViewport(target->Position());
        position += Vec3(Overshoot(seen.x), 0, Overshoot(seen.y)) * cameraDistance;
    } else if (!Sees(*camera, player->Position())) {
        position.y += cameraDistance;
    }
    transform->SetPosition(position);
}

}  // namespace brimhold
