#pragma once

#include <string>

#include "battle/flow/markers/TargetLocationDataManager.h"

namespace engine {
class Camera;
class CanvasGroup;
class Image;
}  // namespace engine

namespace brimhold {

class ShowableComponent;

/// One marker: while its target is off screen, it sits on the screen's edge with its arrow turned that way.
class TargetLocationItem : public Component {
public:
    /// What distances are measured from; the main camera while it is empty.
    Ref<SceneObject> reference;

    void Init(std::string id, TargetLocationType kind, const Sprite& icon, Ref<SceneObject> newTarget, Color iconColor,
              Color borderColor);
    void SetTarget(Ref<SceneObject> newTarget) { target = newTarget; }
    TargetLocationType Type() const { return type; }

    /// Only an active marker shows.
    void SetActive();
    void SetUnactive();
    bool IsActive() const { return isActive; }

    void PunchItem(int loops);
    /// Measures the screen.
    void SetupPositions();
    void UpdatePosition();

    /// 0, and logged, when the target is gone.
    float GetDistance();
    /// `screenOffset` widens the screen to both sides, by a fraction of its width.
    bool IsVisibleInCamera(float screenOffset);
    /// Empty, and logged, when there is none.
    Ref<Camera> GetMainCamera();

private:
    void OnCreate() override;

    Ref<Image> iconImage;
    Ref<Image> borderImage;
    Ref<ShowableComponent> showable;
    /// The arrow, drawn pointing up.
    Ref<Image> rotateImage;
    Ref<CanvasGroup> glowImage;
    /// The share of the screen that markers keep within.
    float screenBoundsOffset = 0.875f;

    TargetLocationType type = TargetLocationType::Quest;
    Vec2 sreenCenter;
    Vec2 screenBounds;
    Ref<Camera> mainCamera;
    Ref<SceneObject> target;
    std::string itemId;
    bool isActive = false;

    ENGINE_COMPONENT(TargetLocationItem, Component,
                     (iconImage, borderImage, showable, rotateImage, glowImage, screenBoundsOffset))
};

}  // namespace brimhold
