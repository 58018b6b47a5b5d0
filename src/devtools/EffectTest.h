#pragma once

#include <vector>

#include "core/Prelude.h"

namespace brimhold {

class Aura;
class AuraHolder;
class Effect;
class EffectReceiver;

/// Stands beside a unit's `EffectReceiver` for trying effects by hand: bind its operations to buttons or events.
class EffectTest : public Component {
public:
    int spellId = 0;
    Ref<Aura> currentAura;
    /// The receiver's effects as of this frame, for a debugger to look at.
    std::vector<Ref<Effect>> effects;

    /// Applies the spell as designed, from a source without a body or any power.
    void AddEffect();
    void RemoveAuraSourceId();
    // These two do nothing without a current aura.
    void MoveFromAura();
    void RemoveAura();

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<EffectReceiver> receiver;
    Ref<AuraHolder> auraHolder;

    ENGINE_COMPONENT(EffectTest, Component, (spellId))
};

}  // namespace brimhold
