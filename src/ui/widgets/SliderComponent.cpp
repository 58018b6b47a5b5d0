/*
 * Gives the handle its on or off look by swapping sprite and colour together, without touching the
 * slider's value.
 */
#include "ui/widgets/SliderComponent.h"

namespace brimhold {

ENGINE_REGISTER(SliderComponent)

void SliderComponent::SliderOn() {
    handleImage->sprite = handleActiveSprite;
    handleImage->color = handleActiveColor;
}

void SliderComponent::SliderOff() {
    handleImage->sprite = handleNonActiveSprite;
    handleImage->color = handleNonActiveColor;
}

}  // namespace brimhold
