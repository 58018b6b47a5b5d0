#pragma once

#include "core/Prelude.h"
#include "engine/tween/Tween.h"

namespace brimhold {

class Health;

/// Slides a unit back when it is hit by somebody with push power, or when a spell pushes it.
class PushingOnHit : public Component {
public:
    /// Pushes it `power` units up the field, in place of any push under way. This works while disabled too.
    void PushBack(float power, float duration);

private:
    void OnCreate() override;
    void OnChangeHealth(float change, Ref<SceneObject> self, Ref<SceneObject> source);
    void Slide(Vec3 offset, float duration);

    /// Its own object's unless linked.
    Ref<Health> health;

    Tween pushingTween;

    ENGINE_COMPONENT(PushingOnHit, Component, (health))
};

}  // namespace brimhold
