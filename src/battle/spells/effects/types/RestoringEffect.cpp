/*
 * Chooses and sizes restoration by the level that each subclass reports.
 */
#include "battle/spells/effects/types/RestoringEffect.h"

#include "battle/units/vitals/Health.h"

namespace brimhold {

std::vector<TargetPair> RestoringEffect::GetTarget(HealthType side, std::vector<TargetPair> availableTargets) const {
    std::erase_if(availableTargets, [&](const TargetPair& target) {
        const auto [current, maximum] = LevelOf(*target.health);
        return target.health->HealthType != side || current >= maximum;
    });
    // Sorts by amount, not share: 20 of 40 comes before 30 of 200. Equals keep their given order.
    std::ranges::stable_sort(availableTargets, {},
                             [&](const TargetPair& target) { return LevelOf(*target.health).current; });
    return availableTargets;
}

float RestoringEffect::Amount(const Effect& effect) const {
    // A percentage is a fraction of the maximum, without power: 0.1 of 200 restores 20.
    return effect.EffectData.IsPercent ? LevelOf(effect.Holder()).maximum * effect.EffectData.Value
                                       : effect.PoweredValue();
}

}  // namespace brimhold
