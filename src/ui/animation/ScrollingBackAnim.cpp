#include "ui/animation/ScrollingBackAnim.h"

#include "engine/tween/Tweens.h"

namespace brimhold {
namespace {

constexpr float SpeedPeriod = 10;

}  // namespace

ENGINE_REGISTER(ScrollingBackAnim)
ENGINE_OPERATIONS(ScrollingBackAnim, PlayAnim, StopAnim)

void ScrollingBackAnim::PlayAnim() {
    if (scrollTween.IsPlaying() || scrollSpeed <= 0) return;
    // One tile on, the picture is the same again, so looping over one keeps the offset small and exact.
    const Vec2 from = glm::fract(backImage->tileOffset);
    const auto scroll = [image = backImage](Vec2 offset) { image->tileOffset = offset; };
    scrollTween = Tweens::Value(backImage, from, from + 1.f, SpeedPeriod / scrollSpeed, scroll).Linear().Forever();
}

}  // namespace brimhold
