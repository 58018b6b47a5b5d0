/*
 * Moves the slider by tween; the kill has to come before the new tween, or it would end that one
 * too.
 */
#include "battle/flow/hud/BarPanel.h"

#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"

namespace brimhold {

void BarPanel::GlideTo(float value, float seconds) {
    Tweens::Kill(fillSlider);
    Tweens::Slide(fillSlider, value, seconds).Linear().RealTime();
}

void BarPanel::EaseTo(float value, float seconds) {
    Tweens::Kill(fillSlider);
    Tweens::Slide(fillSlider, value, seconds);
}

}  // namespace brimhold
