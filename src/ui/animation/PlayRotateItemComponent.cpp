/*
 * Turns the object at an even speed about `rotationAxis`. Each PlayAnim stops the earlier spin and
 * begins again from zero rotation.
 */
#include "ui/animation/PlayRotateItemComponent.h"

#include "engine/tween/Tweens.h"

namespace brimhold {

ENGINE_REGISTER(PlayRotateItemComponent)
ENGINE_OPERATIONS(PlayRotateItemComponent, PlayAnim, StopAnim)

void PlayRotateItemComponent::PlayAnim() {
    StopAnim();
    transform->SetLocalEuler({});
    // Incremental loops add each turn to the last.
    Tweens::LocalTurn(transform, rotationAxis * 360.f, rotationSpeed).Linear().Forever(Loop::Incremental);
}

void PlayRotateItemComponent::StopAnim() {
    Tweens::Kill(transform);
}

}  // namespace brimhold
