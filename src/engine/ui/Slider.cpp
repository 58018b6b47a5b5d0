/*
 * Keeps the value within its range and mirrors it in the fill image and the handle's anchors.
 * Presses and drags map the finger to a value on the track and go through `SetValue`, which
 * redraws before it notifies.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Image.h"

namespace engine {

ENGINE_REGISTER(Slider)
ENGINE_OPERATIONS(Slider, SetValue)

void Slider::SetValue(float newValue) {
    newValue = Allowed(newValue);
    if (std::exchange(value, newValue) == newValue) return;
    ShowValue();
    onValueChanged.Raise(newValue);
}

void Slider::SetRange(float newMin, float newMax) {
    min = newMin;
    max = newMax;
    ShowValue();
    // `SetValue` redraws nothing for an unchanged value, hence the separate redraw above: 5 moves
    // from 0.5 to 0.25 when the maximum goes from 10 to 20.
    SetValue(value);
}

void Slider::OnCreate() {
    value = Allowed(value);
    ShowValue();
}

void Slider::OnDrag(const Pointer& pointer) {
    if (!TakesInput()) return;
    const RectTransform& track = RectTransform::Of(*handle->Parent());
    const Rect travel = track.LocalRect();
    SetValue(Lerp(min, max, InverseLerp(travel.min.x, travel.max.x, track.ToLocal({pointer.position, 0}).x)));
}

float Slider::Allowed(float wanted) const {
    if (std::isnan(wanted)) return min;
    return std::max(min, std::min(wholeNumbers ? std::nearbyint(wanted) : wanted, max));
}

void Slider::ShowValue() {
    const float fraction = Fraction();
    if (fill) fill->fill = fraction;
    if (handle) handle->SetAnchors({fraction, handle->AnchorMin().y}, {fraction, handle->AnchorMax().y});
}

}  // namespace engine
