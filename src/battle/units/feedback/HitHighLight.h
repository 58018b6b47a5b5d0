#pragma once

#include "battle/units/feedback/MaterialSwap.h"
#include "core/Prelude.h"

namespace brimhold {

class Health;

/// Flashes a unit's models, and gives them a jolt, when it is hurt.
class HitHighLight : public Component {
    void OnCreate() override;
    void OnDisable() override { StopFlashing(); }
    void OnChangeHealth(float change);
    Routine Flash();
    void StopFlashing();
    void Punch();

    /// Its own object's unless linked.
    Ref<Health> health;
    std::vector<Ref<ModelRenderer>> renderers;
    Material highLightMaterial;
    /// How long the flashes go on; 0 gives one.
    float highLightDuration = 0;
    /// Of a flash, and of the pause after it.
    float highLightPeriod = 0.1f;

    bool needPunch = true;
    /// What is punched. Its scale at rest is 1.
    Ref<Transform> view;
    Vec3 testPunch;
    float testTIme = 0;
    int testVibrato = 0;

    MaterialSwap materials;
    RoutineHandle flashing;

    ENGINE_COMPONENT(HitHighLight, Component,
                     (health, renderers, highLightMaterial, highLightDuration, highLightPeriod, needPunch, view,
                      testPunch, testTIme, testVibrato))
};

}  // namespace brimhold
