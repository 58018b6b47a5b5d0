#pragma once

#include "core/Prelude.h"
#include "engine/ui/Slider.h"

namespace brimhold {

/// A panel of the HUD whose bar glides to each new value, as a rule also behind a card choice.
class BarPanel : public Component {
protected:
    static constexpr float QuickSeconds = 0.1f;

    /// Replaces the glide under way, which could otherwise end later and have the last word.
    void GlideTo(float value, float seconds = QuickSeconds);
    /// The same with the tweens' default ease and on game time, so that it waits out a pause.
    void EaseTo(float value, float seconds = QuickSeconds);

private:
    Ref<Slider> fillSlider;

    ENGINE_COMPONENT(BarPanel, Component, (fillSlider))
};

}  // namespace brimhold
