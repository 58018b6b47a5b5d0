/*
 * Runs one effect on one receiver from its first hit to its end. Construction registers a unique
 * id and schedules the end; ticks and the end are passed on to EffectsManager. For a further hit,
 * CanContinueAs is the question to ask before UpdateValues, which stacks or replaces the row and
 * then schedules the end from the new duration.
 */
#include "battle/spells/effects/Effect.h"

#include "battle/spells/effects/EffectReceiver.h"
#include "battle/spells/effects/EffectsManager.h"
#include "battle/units/stats/SourceIdManager.h"

namespace brimhold {

namespace {

bool AddsDuration(const EffectData& row) {
    return row.StackingType == StackingType::AddDuration || row.StackingType == StackingType::AddAllValues;
}

}  // namespace

Effect::Effect(const EffectApplication& application)
    : EffectId(SourceIdManager::RegisterNewSource("Effect_")),
      EffectIndex(application.effectIndex),
      Receiver(application.receiver),
      SourceData(application.sourceData),
      inGameAdditionalEffectData(application.inGameAdditionalEffectData),
      EffectData(application.effectData) {
    EndDurationCall();
}

Health& Effect::Holder() const {
    return *Receiver->HolderHealth;
}

bool Effect::Stacks(const brimhold::EffectData& row) const {
    // The first hit already counts as one, so a MaxStackCount of 3 leaves room for two more.
    return (row.StacksValue() || AddsDuration(row)) && StackingCount < EffectData.MaxStackCount;
}

bool Effect::CanContinueAs(const brimhold::EffectData& row) const {
    // A row without a duration can continue only by stacking. One with a duration can also replace
    // the current row once the stack is full.
    return !DestroyThisEndCreateNewSameEffect && row.Type == EffectData.Type && (row.Duration != 0 || Stacks(row));
}

void Effect::UpdateValues(const brimhold::EffectData& row) {
    if (Stacks(row)) {
        ++StackingCount;
        if (row.StacksValue()) EffectData.Value += row.Value;
        if (AddsDuration(row)) EffectData.Duration += row.Duration;
        if (AddsDuration(row) && row.Duration == -1) Log::Error("Something wrong");
    } else {
        EffectData = row;
        // The old end must go, because EndDurationCall sets no new one when the new row's duration
        // is not positive.
        CancelEnd();
    }
    EndDurationCall();
}

void Effect::EndDurationCall() {
    // When ticks have used up the time, the end that is pending stands.
    if (LeftTime() > 0) EndAfter(LeftTime());
}

void Effect::OnPeriod(float period) {
    // Only a positive duration is counted down, so a value such as -1 stays as it is through every
    // tick.
    if (EffectData.Duration > 0) EffectData.Duration -= period;
    EffectsManager::OnTick(*this);
}

void Effect::OnEndDuration() {
    EffectsManager::RemoveEffect(*this);
}

}  // namespace brimhold
