#pragma once

#include <string>

#include "battle/spells/effects/Lasting.h"
#include "battle/spells/records/EffectData.h"
#include "battle/units/stats/SourceData.h"
#include "data/objects/ObjectRegistry.h"

namespace brimhold {

class EffectReceiver;

/// One row of a spell on its way into one receiver.
struct EffectApplication {
    Ref<EffectReceiver> receiver;
    const EffectData& effectData;
    const SourceData& sourceData;
    /// The row's place in its spell.
    int effectIndex;
    bool dontRemoveEffectOnEnd;
    InGameAdditionalEffectData inGameAdditionalEffectData;
    /// The spawn points of a summoning.
    const RegistryObject& additionalData;
};

/// One row at work on one receiver. An instant effect is dropped after its first tick; the receiver keeps any other
/// under its source and index, where further hits stack onto it.
class Effect : public Lasting {
public:
    explicit Effect(const EffectApplication& application);

    /// The name under which its boost, its shield or its summons are kept.
    const std::string EffectId;
    const int EffectIndex;
    const Ref<EffectReceiver> Receiver;
    const brimhold::SourceData SourceData;
    const InGameAdditionalEffectData inGameAdditionalEffectData;
    /// The row as stacking has left it. Ticks count its `Duration` down.
    brimhold::EffectData EffectData;
    int StackingCount = 1;
    /// A further hit builds it anew instead of stacking.
    bool DestroyThisEndCreateNewSameEffect = false;

    float LeftTime() const { return EffectData.Duration; }
    Health& Holder() const;
    /// The row's value at the source's power.
    float PoweredValue() const { return EffectData.Value * (EffectData.IgnorePower ? 1 : SourceData.Power); }

    /// Whether a hit with this row can go on as this effect.
    bool CanContinueAs(const brimhold::EffectData& row) const;
    /// Stacks the row onto it, or else replaces its own with it.
    void UpdateValues(const brimhold::EffectData& row);

private:
    bool Stacks(const brimhold::EffectData& row) const;
    void EndDurationCall();
    void OnPeriod(float period) override;
    void OnEndDuration() override;
};

}  // namespace brimhold
