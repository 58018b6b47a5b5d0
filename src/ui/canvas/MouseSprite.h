#pragma once

#include "core/Prelude.h"

namespace brimhold {

/// A picture that stands in for the system's pointer in recordings. The right button shows and hides it.
class MouseSprite : public Component {
private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void FollowPointer();

    Ref<SceneObject> view;
    /// Otherwise it floats in the world, just before the camera.
    bool isInCanvas = false;

    ENGINE_COMPONENT(MouseSprite, Component, (view))
};

}  // namespace brimhold
