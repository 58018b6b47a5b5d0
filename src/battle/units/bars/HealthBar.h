#pragma once

#include "battle/units/bars/TimedHealthBar.h"

namespace engine {
class WorldText;
}

namespace brimhold {

/// A bar built from models, which leans towards the camera and pops as it comes and goes.
class HealthBar : public TimedHealthBar {
public:
    void Show() override { Show(0); }
    /// Does nothing until a hide under way has ended.
    void Show(float delay);
    void Hide(float delay, bool onDeath) override;

private:
    bool ShowsWhenFull() const override { return false; }
    bool IsShown() const override { return barParent->object->IsActiveSelf(); }
    void Orient() override;
    void AnimatedChange() override;

    Ref<Transform> barParent;
    /// Two units long, with its own y axis laid along its parent's x.
    Ref<Transform> fillTransform;
    Ref<WorldText> hpCountText;
    /// Stays until death.
    bool ignoreHide = false;

    ENGINE_COMPONENT(HealthBar, TimedHealthBar, (barParent, fillTransform, hpCountText, ignoreHide))
};

}  // namespace brimhold
