/*
 * Loops one real-time sequence over the image's alpha from the start on: up to 0.28, down to 0.1,
 * up again, then a rest. A round takes 0.75 + 0.5 + 0.5 + 1 = 2.75 s.
 */
#include "ui/animation/ImageGlowAnimation.h"

#include "engine/ui/UiTweens.h"

namespace brimhold {
namespace {

constexpr float Bright = 0.28f;
constexpr float Dim = 0.1f;
constexpr float RiseSeconds = 0.75f;
constexpr float FlickerSeconds = 0.5f;
constexpr float RestSeconds = 1;

}  // namespace

ENGINE_REGISTER(ImageGlowAnimation)

void ImageGlowAnimation::OnStart() {
    Tweens::Sequence(this)
        .Then(Tweens::Fade(image, Bright, RiseSeconds).Linear())
        .Then(Tweens::Fade(image, Dim, FlickerSeconds).Linear())
        .Then(Tweens::Fade(image, Bright, FlickerSeconds).Linear())
        .ThenWait(RestSeconds)
        .Forever()
        .RealTime();
}

}  // namespace brimhold
