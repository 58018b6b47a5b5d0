/*
 * Plays the same pop on each container at once, swelling past `scaleTo` by a fifth on the way in
 * and on the way out. Each call first drops the container's running tweens.
 */
#include "ui/animation/ShowWorldElements.h"

#include "ui/animation/Pop.h"

namespace brimhold {

ENGINE_REGISTER(ShowWorldElements)
ENGINE_OPERATIONS(ShowWorldElements, Show, Hide)

void ShowWorldElements::Show() {
    for (const Ref<Transform>& container : containers) {
        if (!alwaysShow) container->object->SetActive(true);
        Tweens::Kill(container);
        Pop::In(container, scaleTo * Pop::Overshoot, scaleTo);
    }
}

void ShowWorldElements::Hide() {
    for (const Ref<Transform>& container : containers) {
        Tweens::Kill(container);
        const Tween shrink = Pop::Out(container, scaleTo * Pop::Overshoot, scaleFrom);
        // Switching off waits for the shrink to end. The kill in Show drops this tween, so a
        // container shown again midway stays on.
        if (!alwaysShow) shrink.OnComplete([container] { container->object->SetActive(false); });
    }
}

}  // namespace brimhold
