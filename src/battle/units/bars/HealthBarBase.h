#pragma once

#include "core/Prelude.h"

namespace brimhold {

/// A fill and a number that show hit points. It appears when they are below the maximum, and always goes on death.
class HealthBarBase : public Component {
public:
    /// Also fills the bar.
    void SetMaxValue(float value);
    /// Takes a new value, and shows the bar if that is worth seeing.
    void UpdateValue(float value);
    /// Takes a new value without showing the bar.
    void SetValue(float value);

    virtual void Show() = 0;
    /// Does nothing on a bar that is set to stay, unless `onDeath`.
    virtual void Hide(float delay, bool onDeath) = 0;

protected:
    /// Empty when the maximum is 0.
    float Fraction() const { return maxValue > 0 ? Clamp01(currentValue / maxValue) : 0; }

    virtual bool ShowsWhenFull() const = 0;
    virtual void OnValueChanged() { AnimatedChange(); }
    /// Brings the fill and the number to the current value.
    virtual void AnimatedChange() = 0;

    float currentValue = 0;

private:
    float maxValue = 0;

    ENGINE_COMPONENT(HealthBarBase, Component, ())
};

}  // namespace brimhold
