/*
 * Scales the object to 1.075 and back, 0.75 s each way, in one endless real-time tween. Disabling
 * pauses the transform's tweens and enabling resumes them where they stopped.
 */
#include "ui/animation/TapToContinueScaleAnim.h"

#include "engine/tween/Tweens.h"

namespace brimhold {
namespace {

constexpr float FullScale = 1.075f;
constexpr float BreathSeconds = 0.75f;

}  // namespace

ENGINE_REGISTER(TapToContinueScaleAnim)

void TapToContinueScaleAnim::OnStart() {
    Tweens::Scale(transform, FullScale, BreathSeconds).With(Ease::InOutQuad).Forever(Loop::Yoyo).RealTime();
}

void TapToContinueScaleAnim::OnEnable() {
    Tweens::Resume(transform);
}

void TapToContinueScaleAnim::OnDisable() {
    Tweens::Pause(transform);
}

}  // namespace brimhold
