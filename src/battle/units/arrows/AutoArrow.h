#pragma once

#include "battle/units/combat/AutoAttack.h"
#include "core/Prelude.h"

namespace brimhold {

/// The pooled arrow of a ranged unit. It arcs after its target for a time fixed at the launch and never misses, but
/// vanishes if the target or the shooter dies first.
class AutoArrow : public Component {
public:
    void FlyToTarget(Ref<Health> newTarget, const AutoAttack& newAttack, const SourceData& attackSourceData);

private:
    void OnUpdate() override;
    void OnDisable() override { EndFlight(); }

    void HitTarget();
    void DestroyArrow();
    void EndFlight();

    /// Of the middle of the arc, above the straight line.
    float height = 1;
    Ref<SceneObject> view;

    bool isWork = false;
    Vec3 initialPosition;
    float duration = 0;
    float currentDuration = 0;
    Ref<Health> target;
    AutoAttack attack;
    SourceData source;

    ENGINE_COMPONENT(AutoArrow, Component, (height, view))
};

}  // namespace brimhold
