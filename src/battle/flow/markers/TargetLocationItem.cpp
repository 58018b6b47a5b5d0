/*
 * Places one marker whenever `UpdatePosition` is called. A target in view hides the marker;
 * otherwise the target is projected to the screen, its direction from the middle turns the arrow,
 * and the marker goes where that direction meets an inset rectangle. The middle and the rectangle
 * are cached, so `SetupPositions` must run again when the screen's size changes.
 */
#include "battle/flow/markers/TargetLocationItem.h"

#include "core/WorldManager.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "ui/widgets/ShowableComponent.h"

namespace brimhold {
namespace {

constexpr float GlowInSeconds = 0.4f;
constexpr float GlowHoldSeconds = 0.2f;
constexpr float GlowOutSeconds = 0.25f;
constexpr Vec3 Punch{0.5f};
constexpr float PunchSeconds = 0.2f;
constexpr int FirstPunches = 2;
constexpr float FullSizeDistance = 10;
constexpr float SmallestScale = 0.7f;

/// Where the ray from the middle of a rectangle with these half extents leaves it.
Vec2 EdgePoint(Vec2 direction, Vec2 bounds) {
    // The axis with the larger share of its bound is the one that reaches the edge first. For
    // direction (200, 50) and bounds (800, 400) the shares are 0.25 and 0.125, so the point is
    // (800, 200).
    const Vec2 reach = glm::abs(direction) / bounds;
    return direction / std::max(reach.x, reach.y);
}

/// From the middle of the screen towards a projected point; downwards for one that is exactly behind the camera.
Vec2 DirectionTo(Vec3 screenPoint, Vec2 center) {
    const Vec2 offset = Vec2(screenPoint) - center;
    // `EdgePoint` divides by the direction's larger share, so it must not get a zero vector.
    if (offset == Vec2()) return {0, -1};
    // A point behind the camera is projected mirrored through the middle, so its offset is turned
    // round.
    return screenPoint.z < 0 ? -offset : offset;
}

}  // namespace

ENGINE_REGISTER(TargetLocationItem)

void TargetLocationItem::OnCreate() {
    mainCamera = Camera::Main();
    SetupPositions();
    WorldManager::OnInitialization.Add(this, &TargetLocationItem::SetupPositions);
}

void TargetLocationItem::Init(std::string id, TargetLocationType kind, const Sprite& icon, Ref<SceneObject> newTarget,
                              Color iconColor, Color borderColor) {
    itemId = std::move(id);
    type = kind;
    target = newTarget;
    iconImage->sprite = icon;
    iconImage->color = iconColor;
    borderImage->color = borderColor;
    transform->SetLocalScale(Vec3(1));
    glowImage->alpha = 0;
    Tweens::Fade(glowImage, 1, GlowInSeconds)
        .Linear()
        .ThenWait(GlowHoldSeconds)
        .Then(Tweens::Fade(glowImage, 0, GlowOutSeconds).Linear());
    PunchItem(FirstPunches);
}

void TargetLocationItem::SetActive() {
    // A repeated call does nothing, so a new ranking does not bring up a marker that
    // `UpdatePosition` hid because its target is in view.
    if (!std::exchange(isActive, true)) showable->Show();
}

void TargetLocationItem::SetUnactive() {
    showable->Hide();
    isActive = false;
}

void TargetLocationItem::PunchItem(int loops) {
    // The punch plays on the first child because `UpdatePosition` keeps rewriting the root's
    // scale. The reset and the kill let a new punch start from full size when another was still
    // running.
    const Ref<Transform> view = transform->Children().at(0);
    view->SetLocalScale(Vec3(1));
    Tweens::Kill(view);
    Tweens::PunchScale(view, Punch, PunchSeconds).Linear().Repeat(loops, Loop::Yoyo);
}

void TargetLocationItem::SetupPositions() {
    sreenCenter = Screen::Size() / 2.0f;
    // On a 1920 by 1080 screen with the default offset, the middle is (960, 540) and the bounds
    // are (840, 472.5).
    screenBounds = sreenCenter * screenBoundsOffset;
}

void TargetLocationItem::UpdatePosition() {
    if (!isActive || !target || !GetMainCamera()) return;
    if (IsVisibleInCamera(0)) {
        if (showable->IsShow()) showable->Hide();
        return;
    }
    // Full size up to a distance of 10, then shrinking: 0.8 at 12, and 0.7 from 13 on.
    transform->SetLocalScale(Vec3(std::clamp(2 - GetDistance() / FullSizeDistance, SmallestScale, 1.0f)));

    const Vec2 direction = DirectionTo(mainCamera->WorldToScreen(target->transform->Position()), sreenCenter);
    // The arrow is drawn pointing up, which is 90 degrees for `atan2`, so a target straight to the
    // right needs a turn of -90.
    rotateImage->transform->SetEuler({0, 0, std::atan2(direction.y, direction.x) * RadiansToDegrees - 90});
    // Flipped and turned over, the icon stands upright however the arrow under it turns.
    iconImage->transform->SetLocalScale({1, -1, 1});
    iconImage->transform->SetEuler({0, 0, 180});

    showable->transform->SetPosition({sreenCenter + EdgePoint(direction, screenBounds), 0});
    showable->Show();
}

float TargetLocationItem::GetDistance() {
    if (!target) {
        Log::Error("{} - targetGameObject is destroyed", itemId);
        return 0;
    }
    if (!reference && !GetMainCamera()) return 0;
    const Ref<Transform> origin = reference ? reference->transform : mainCamera->transform;
    return Distance(target->transform->Position(), origin->Position());
}

bool TargetLocationItem::IsVisibleInCamera(float screenOffset) {
    if (!target || !GetMainCamera()) return false;
    const Vec3 seen = mainCamera->WorldToViewport(target->transform->Position());
    // The test of z rejects points behind the camera, whose x and y can still fall between 0 and
    // 1.
    return seen.z > 0 && seen.x > -screenOffset && seen.x < 1 + screenOffset && seen.y > 0 && seen.y < 1;
}

Ref<Camera> TargetLocationItem::GetMainCamera() {
    if (!mainCamera) mainCamera = Camera::Main();
    if (!mainCamera) Log::Error("TargetLocationItem => GetMainCamera = null. Can't get the main camera");
    return mainCamera;
}

}  // namespace brimhold
