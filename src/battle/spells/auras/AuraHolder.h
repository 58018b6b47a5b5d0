#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/units/stats/SourceData.h"
#include "battle/units/targeting/TargetPair.h"

namespace brimhold {

class Aura;
class TriggerHolder;

/// Runs the auras of a unit or a building, until they end or it dies or leaves the field. The `TriggerHolder` beside it
/// finds their targets, so its radius must cover the widest of them.
class AuraHolder : public Component {
public:
    /// Relays the successful pulses of all its auras.
    Event<Ref<Aura>> OnAuraSuccessTickAction;

    Ref<Health> HolderHealth;

    /// Starts an aura, unless this source has this one running. Empty when its first pulse ended it.
    Ref<Aura> CreateAura(int spellId, const SourceData& sourceData);
    void RemoveAura(Ref<Aura> aura);
    void RemoveAurasBySourceId(const std::string& sourceId);
    void RemoveAllAuras();
    int AuraCount() const { return CountOf(auras); }

    /// The living units within `range`, measured between their feet.
    std::vector<TargetPair> GetTargets(float range) const;

private:
    void OnCreate() override;
    void OnDisable() override { RemoveAllAuras(); }
    void OnAuraSuccessTick(Ref<Aura> aura) { OnAuraSuccessTickAction.Raise(aura); }

    Ref<TriggerHolder> triggerHolder;
    std::vector<std::shared_ptr<Aura>> auras;

    ENGINE_COMPONENT(AuraHolder, Component, ())
};

}  // namespace brimhold
