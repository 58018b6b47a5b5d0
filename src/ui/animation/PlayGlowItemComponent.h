#pragma once

#include "core/Prelude.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace brimhold {

/// Pulses a glow to draw the eye, on game time.
class PlayGlowItemComponent : public Component {
public:
    void PlayGlowAnim();
    /// Ten pulses, and then it stops.
    void PlayAndStopGlowAnim();
    void StopGlowAnim();

private:
    Tween Brighten();

    Ref<CanvasGroup> canvasGroup;

    ENGINE_COMPONENT(PlayGlowItemComponent, Component, (canvasGroup))
};

}  // namespace brimhold
