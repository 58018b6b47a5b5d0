#pragma once

#include "core/Prelude.h"

namespace engine {
class WorldSprite;
}

namespace brimhold {

/// Shows an exclamation mark that wobbles every second or two.
class ExclamationAnimation : public Component {
public:
    void StartAnimation();
    void StopAnimation();

private:
    Routine Wobble();

    Ref<WorldSprite> spriteRenderer;

    bool isAnimationNow = false;
    RoutineHandle wobbling;

    ENGINE_COMPONENT(ExclamationAnimation, Component, (spriteRenderer))
};

}  // namespace brimhold
