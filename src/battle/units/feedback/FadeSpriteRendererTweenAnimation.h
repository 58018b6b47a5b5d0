#pragma once

#include "core/Prelude.h"
#include "engine/tween/Ease.h"

namespace engine {
class WorldSprite;
}

namespace brimhold {

/// Makes a sprite in the world pulse for ever.
class FadeSpriteRendererTweenAnimation : public Component {
    void OnStart() override;

    Ref<WorldSprite> spriteRenderer;
    /// Of one way.
    float duration = 1;
    /// The depth of the pulse: up from nothing for a sprite that starts unseen, otherwise down from opaque.
    float maxValuePercent = 1;
    Ease easeType = Ease::Linear;

    ENGINE_COMPONENT(FadeSpriteRendererTweenAnimation, Component, (spriteRenderer, duration, maxValuePercent, easeType))
};

}  // namespace brimhold
