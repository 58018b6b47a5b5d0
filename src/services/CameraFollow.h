#pragma once

#include "core/Prelude.h"

namespace brimhold {

/// A camera rig that follows the player from above. With a target it hangs over the middle between the two, and leans
/// towards the target when that leaves the screen.
class CameraFollow : public Component {
public:
    Ref<Transform> player;
    /// May be empty.
    Ref<Transform> target;

private:
    void OnStart() override;
    void OnLateUpdate() override;

    float cameraHeight = 10;
    float cameraDistance = 10;
    Vec3 cameraOffset;

    ENGINE_COMPONENT(CameraFollow, Component, (player, target, cameraHeight, cameraDistance))
};

}  // namespace brimhold
