#pragma once

#include "engine/scene/SceneEvent.h"
#include "engine/ui/Widget.h"

namespace engine {

class Image;

/// A value in a range, shown by the fill of an image. With a `handle`, which travels the width of its own parent, the
/// player can drag it; without one it is a progress bar and answers no touch.
class Slider : public Widget, public DragListener {
public:
    Slider() { pressScale = 1; }

    SceneEvent<float> onValueChanged;

    float Value() const { return value; }
    /// Keeps the value in range, and notifies only when it changes.
    void SetValue(float newValue);
    float Min() const { return min; }
    float Max() const { return max; }
    void SetRange(float newMin, float newMax);
    float Fraction() const { return InverseLerp(min, max, value); }

private:
    void OnCreate() override;
    bool Listens() const override { return static_cast<bool>(handle); }
    void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
    bool TakesDrag(const Pointer&) const override { return TakesInput(); }
    void OnDrag(const Pointer& pointer) override;

    float Allowed(float wanted) const;
    void ShowValue();

    float min = 0;
    float max = 1;
    float value = 0;
    bool wholeNumbers = false;
    Ref<Image> fill;
    Ref<RectTransform> handle;

    ENGINE_COMPONENT(Slider, Widget, (min, max, value, wholeNumbers, fill, handle, onValueChanged))
};

}  // namespace engine
