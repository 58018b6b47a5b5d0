/*
 * Measures units by their hit points, for choosing targets and percentage amounts, and heals the
 * holder on each tick.
 */
#include "battle/spells/effects/types/HealEffect.h"

#include "battle/units/vitals/Health.h"

namespace brimhold {

void HealEffect::OnTick(Effect& effect) const {
    effect.Holder().ChangeHealth(Amount(effect), effect.SourceData.SourceObject());
}

HealEffect::Level HealEffect::LevelOf(const Health& unit) const {
    return {unit.CurrentHealth(), unit.MaxHealth()};
}

}  // namespace brimhold
