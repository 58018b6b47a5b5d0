/*
 * Hooks itself to the animator on its own object at creation, so that clip events reach the
 * subscribers of OnEvent.
 */
#include "battle/units/animation/AnimationEventsHandler.h"

#include "engine/animation/Animator.h"

namespace brimhold {

ENGINE_REGISTER(AnimationEventsHandler)

void AnimationEventsHandler::OnCreate() {
    if (const auto animator = object->Get<Animator>()) {
        animator->OnClipEvent.Add(this, &AnimationEventsHandler::SendAnimationEvent);
    }
}

}  // namespace brimhold
