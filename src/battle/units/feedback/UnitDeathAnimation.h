#pragma once

#include "battle/units/feedback/MaterialSwap.h"
#include "core/Prelude.h"
#include "engine/tween/Tween.h"

namespace engine {
class Outline;
}

namespace brimhold {

/// Throws a dying unit away from its killer, with a puff and a change of colour, and then lets it sink out of sight.
/// Content binds `StartAnimation` to the unit's death and `OnRespawn` to its activation.
class UnitDeathAnimation : public Component {
public:
    static constexpr float UNIT_DEATH_ANIMATION_TIME = 1;

    void StartAnimation();
    /// Puts the model back as it was, and calls off what is left of the last death.
    void OnRespawn();

private:
    void OnCreate() override;
    void OnDisable() override { Cancel(); }
    void KnockBack();
    Routine FallAndSink(Vec3 from, Vec3 to);
    void Puff();
    void Cancel();

    bool needParticle = false;
    bool needDeathAnimation = true;
    Ref<SceneObject> viewGO;
    std::vector<Ref<ModelRenderer>> renderers;
    Material material;
    Ref<Outline> outline;
    float jumpHeight = 0.75f;

    Ref<SceneObject> lastDamageSource;
    MaterialSwap materials;
    RoutineHandle dying;
    Tween sinking;

    ENGINE_COMPONENT(UnitDeathAnimation, Component,
                     (needParticle, needDeathAnimation, viewGO, renderers, material, outline, jumpHeight))
};

}  // namespace brimhold
