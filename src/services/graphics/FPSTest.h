#pragma once

#include <functional>

#include "core/Prelude.h"

namespace engine {
class Camera;
class Graphic;
}  // namespace engine

namespace brimhold {

/// The start-up probe. When the first scene holds one, it draws test content behind a cover for four seconds and
/// reports the frame rate before the first level loads.
class FPSTest : public Component {
public:
    /// Without a probe in the loaded scenes, `onCheck` hears the default rate at once.
    static void CheckFPS(std::function<void(int)> onCheck);

    // Presets that last for this run only, unlike those of `GraphicsSettings`.
    static void SetLowQuality();
    static void SetMediumQuality();
    static void SetHighQuality();
    static void SetResolution(int width);

    // For the controls of a manual test panel.
    void OnUI(bool on) { UI->SetActive(on); }
    void OnObjects(bool on) { objectsParent->SetActive(on); }
    static void OnAnti(bool on);
    static void OnShadows(bool on);
    static void OnRenderScale(float value);

private:
    void Finish(const std::function<void(int)>& onCheck);

    Ref<Camera> camera;
    /// The test content, which is destroyed after the probe, and two parts of it.
    Ref<SceneObject> container;
    Ref<SceneObject> objectsParent;
    Ref<SceneObject> UI;
    Ref<Graphic> backImage;

    ENGINE_COMPONENT(FPSTest, Component, (camera, container, objectsParent, UI, backImage))
};

}  // namespace brimhold
