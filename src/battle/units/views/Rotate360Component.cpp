/*
 * Resets the local rotation on enabling, then adds 360 degrees about the axis per loop, until
 * disabling kills the tween.
 */
#include "battle/units/views/Rotate360Component.h"

#include "engine/tween/Tweens.h"

namespace brimhold {

ENGINE_REGISTER(Rotate360Component)

void Rotate360Component::OnEnable() {
    transform->SetLocalEuler({});
    Tweens::LocalTurn(transform, rotationAxis * 360.0f, rotationSpeed).Linear().Forever(Loop::Incremental);
}

void Rotate360Component::OnDisable() {
    Tweens::Kill(transform);
}

}  // namespace brimhold
