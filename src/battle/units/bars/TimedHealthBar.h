#pragma once

#include "battle/units/bars/HealthBarBase.h"
#include "core/DelayCallManager.h"

namespace brimhold {

/// A bar over a unit. It gathers a burst of changes into one animation, and hides itself a while after the last.
class TimedHealthBar : public HealthBarBase {
protected:
    static constexpr float FillTime = 0.1f;

    virtual bool IsShown() const = 0;
    /// Called each frame while it is shown.
    virtual void Orient() = 0;

private:
    void OnLateUpdate() override;
    void OnValueChanged() override;

    float currentUpdateTime = 0;
    DelayCallManager::DelayCallData animatedChangeDelay;

    ENGINE_COMPONENT(TimedHealthBar, HealthBarBase, ())
};

}  // namespace brimhold
