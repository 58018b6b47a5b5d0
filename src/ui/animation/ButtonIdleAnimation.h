#pragma once

#include "core/Prelude.h"
#include "engine/tween/Tween.h"

namespace brimhold {

/// Makes a button throb every now and then, from the time it starts.
class ButtonIdleAnimation : public Component {
public:
    void StartAnim();
    void StopAnim() { pulse.Pause(); }

private:
    void OnCreate() override { startScale = transform->LocalScale(); }
    void OnStart() override;
    void Rebound();

    float intervalTime = 10;

    Tween pulse;
    Vec3 startScale{1};

    ENGINE_COMPONENT(ButtonIdleAnimation, Component, (intervalTime))
};

}  // namespace brimhold
