#pragma once

#include "core/Prelude.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace brimhold {

/// A settings slider whose handle has an on and an off look.
class SliderComponent : public Component {
public:
    /// The slider's listeners run when the value differs.
    void ChangeValue(float value) { slider->SetValue(value); }
    void SliderOn();
    void SliderOff();

    Ref<Slider> GetSlider() const { return slider; }
    Ref<Button> GetHandleButton() const { return handleButton; }

private:
    Ref<Button> handleButton;
    Ref<Slider> slider;
    Color handleActiveColor;
    Color handleNonActiveColor;
    Sprite handleActiveSprite;
    Sprite handleNonActiveSprite;
    Ref<Image> handleImage;

    ENGINE_COMPONENT(SliderComponent, Component,
                     (handleButton, slider, handleActiveColor, handleNonActiveColor, handleActiveSprite,
                      handleNonActiveSprite, handleImage))
};

}  // namespace brimhold
