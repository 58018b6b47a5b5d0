/*
 * Works out one tick's damage from power, bonus and critical hit, and takes it from the holder's
 * health.
 */
#include "battle/spells/effects/types/DamageEffect.h"

#include "battle/units/vitals/Health.h"

namespace brimhold {

namespace {

bool RollsCrit(const SourceData& source) {
    constexpr int HighestRoll = 100;
    // A chance of 0 is excluded first, as a roll of 0 would match it.
    return source.CanCrit && source.CritChance != 0 &&
           source.CritChance >= static_cast<float>(Random::Range(0, HighestRoll + 1));
}

}  // namespace

float DamageEffect::Hurt(const Effect& effect) {
    const SourceData& source = effect.SourceData;
    const float extraPower = effect.inGameAdditionalEffectData.EffectPowerPercent;
    // The bonus is a plain factor: 20 with 2 gives 40, and a critical power of 50 makes that 60.
    float damage = effect.PoweredValue() * (extraPower > 0 ? extraPower : 1);
    if (RollsCrit(source)) damage += damage * source.CritPower / 100;
    return std::abs(effect.Holder().ChangeHealth(-damage, source.SourceObject(), effect.EffectData.DamageType).delta);
}

}  // namespace brimhold
