/*
 * Swings a canvas group's alpha up and back, either without end or for a fixed number of pulses.
 * Both ways start from Brighten, which clears the group's earlier tweens, and StopGlowAnim fades
 * out what is left.
 */
#include "ui/animation/PlayGlowItemComponent.h"

#include "engine/ui/UiTweens.h"

namespace brimhold {
namespace {

constexpr float BrightenSeconds = 0.3f;
constexpr float StopSeconds = 0.1f;
constexpr int Pulses = 10;

}  // namespace

ENGINE_REGISTER(PlayGlowItemComponent)
ENGINE_OPERATIONS(PlayGlowItemComponent, PlayGlowAnim, PlayAndStopGlowAnim, StopGlowAnim)

void PlayGlowItemComponent::PlayGlowAnim() {
    canvasGroup->alpha = 0;
    Brighten().Forever(Loop::Yoyo);
}

void PlayGlowItemComponent::PlayAndStopGlowAnim() {
    // Each repeat is one leg, up or down, so ten pulses need 20 legs of 0.3 s, 6 s in all. The
    // even number ends the swing at the alpha it began with.
    Brighten().Repeat(2 * Pulses, Loop::Yoyo).OnComplete(this, &PlayGlowItemComponent::StopGlowAnim);
}

void PlayGlowItemComponent::StopGlowAnim() {
    // A pulse passes through alpha 0, so being dark does not mean that it has stopped.
    Tweens::Kill(canvasGroup);
    if (canvasGroup->alpha > 0) Tweens::Fade(canvasGroup, 0, StopSeconds).Linear();
}

Tween PlayGlowItemComponent::Brighten() {
    Tweens::Kill(canvasGroup);
    return Tweens::Fade(canvasGroup, 1, BrightenSeconds).With(Ease::InOutQuad);
}

}  // namespace brimhold
