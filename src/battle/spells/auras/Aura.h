#pragma once

#include <string>

#include "battle/spells/effects/Lasting.h"
#include "battle/spells/records/SpellData.h"
#include "battle/units/stats/SourceData.h"
#include "data/pool/PooledRef.h"

namespace brimhold {

class AuraHolder;

/// A spell that casts itself again around its holder, period after period. What its pulses leave on others ends
/// with it.
class Aura : public Lasting {
public:
    Aura(int spellId, const SourceData& sourceData, Ref<brimhold::AuraHolder> auraHolder);

    /// After each pulse that found somebody and could be paid for.
    Event<Ref<Aura>> OnAuraSuccesTick;

    /// The source id of its pulses.
    const std::string AuraId;
    /// The source id of whoever started it.
    const std::string SourceId;
    const int SpellId;
    const Ref<brimhold::AuraHolder> AuraHolder;

    void RemoveAura();

private:
    friend class brimhold::AuraHolder;

    void Start();
    void OnRemoveAura();
    void Tick();
    void OnPeriod(float) override { Tick(); }
    void OnEndDuration() override { RemoveAura(); }

    /// As it was at the start: later cards do not change a running aura's period, reach or duration.
    const SpellData spellData;
    PooledRef<PrefabComponent> auraEffect;
};

}  // namespace brimhold
