/*
 * Stores the value and its maximum; a new value goes through OnValueChanged, which a subclass may
 * defer, while a new maximum redraws at once.
 */
#include "battle/units/bars/HealthBarBase.h"

namespace brimhold {

void HealthBarBase::SetMaxValue(float value) {
    maxValue = currentValue = value;
    AnimatedChange();
}

void HealthBarBase::UpdateValue(float value) {
    if (value < maxValue || ShowsWhenFull()) Show();
    SetValue(value);
}

void HealthBarBase::SetValue(float value) {
    currentValue = value;
    OnValueChanged();
}

}  // namespace brimhold
