/*
 * Starts the repeating timer on effects that last.
 */
#include "battle/spells/effects/types/PeriodicEffect.h"

namespace brimhold {

namespace {

constexpr float TickPeriod = 1;

}  // namespace

std::shared_ptr<Effect> PeriodicEffect::CreateEffect(const EffectApplication& application) const {
    std::shared_ptr<Effect> effect = EffectManagerBase::CreateEffect(application);
    // The timer gives only the repeats; the immediate tick is ApplyEffect's.
    if (effect->LeftTime() != 0) effect->StartTick(TickPeriod);
    return effect;
}

}  // namespace brimhold
