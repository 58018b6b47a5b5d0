/*
 * Starts one endless fade there and back, whose far end depends on the sprite's alpha at the
 * start.
 */
#include "battle/units/feedback/FadeSpriteRendererTweenAnimation.h"

#include "engine/render/WorldSprite.h"
#include "engine/render/WorldTweens.h"

namespace brimhold {

ENGINE_REGISTER(FadeSpriteRendererTweenAnimation)

void FadeSpriteRendererTweenAnimation::OnStart() {
    // With maxValuePercent at 0.3, a sprite that starts at alpha 0 pulses between 0 and 0.3, and
    // an opaque one between 1 and 0.7.
    const float alpha = spriteRenderer->color.a == 0 ? maxValuePercent : 1 - maxValuePercent;
    Tweens::Fade(spriteRenderer, alpha, duration).With(easeType).Forever(Loop::Yoyo);
}

}  // namespace brimhold
