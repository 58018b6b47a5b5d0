#pragma once

#include "core/Prelude.h"

namespace brimhold {

/// Swells its object for a moment, as a counter does when it changes.
class PlayTransformPumpAnim : public Component {
public:
    void PlayPumpAnim();
    void ResetItem();

private:
    void OnCreate() override { startScale = transform->LocalScale(); }

    Vec3 startScale{1};

    ENGINE_COMPONENT(PlayTransformPumpAnim, Component, ())
};

}  // namespace brimhold
