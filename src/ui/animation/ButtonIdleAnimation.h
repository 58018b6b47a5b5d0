#pragma once

#include "core/Prelude.h"
#include "engine/tween/Tween.h"

namespace brimhold {

/// Makes a button throb every now and then, from the time it starts.
class ButtonIdleAnimation : public Component {
public:
    void StartAnim();
    /// Holds the scale where it is. Called before the start, it keeps the button still from the beginning.
    void StopAnim();

private:
    void OnCreate() override { startScale = transform->LocalScale(); }
    void OnStart() override { Pulse(); }
    /// Made when first needed, which may be before the start.
    Tween Pulse();
    void Rebound();

    float intervalTime = 10;

    Tween pulse;
    Vec3 startScale{1};

    ENGINE_COMPONENT(ButtonIdleAnimation, Component, (intervalTime))
};

}  // namespace brimhold
