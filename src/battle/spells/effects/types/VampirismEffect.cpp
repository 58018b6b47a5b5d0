/*
 * Each tick hurts the holder first, then heals the source, if there still is one, by a share of
 * the result.
 */
#include "battle/spells/effects/types/VampirismEffect.h"

#include "battle/spells/effects/types/DamageEffect.h"
#include "battle/units/vitals/Health.h"

namespace brimhold {

void VampirismEffect::OnTick(Effect& effect) const {
    // The sign is dropped: with a share of 0.25, both -40 and 40 heal 10.
    const float drained = std::abs(effect.EffectData.AdditionalValue * DamageEffect::Hurt(effect));
    if (const Ref<Health> source = effect.SourceData.SourceHealth) source->ChangeHealth(drained);
}

}  // namespace brimhold
