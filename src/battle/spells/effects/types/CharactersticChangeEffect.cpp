/*
 * Files the row's boosts, multiplied by the stacks, under the effect's ID, and takes them off by
 * that ID.
 */
#include "battle/spells/effects/types/CharactersticChangeEffect.h"

#include "battle/units/stats/Characteristics.h"
#include "battle/units/vitals/Health.h"

namespace brimhold {

void CharactersticChangeEffect::OnTick(Effect& effect) const {
    // An effect with no time left is not kept, so nothing would take its boost off.
    if (effect.LeftTime() == 0) return;
    const auto* list = effect.EffectData.GetComponent<CharacteristicBoostList>();
    if (!list) return Log::Error("Data is null");

    const auto stacks = static_cast<float>(effect.EffectData.StacksValue() ? effect.StackingCount : 1);
    // Scaled on a copy; changing the row would compound the stacks at every tick.
    Characteristics::Boosts boosts = list->Boosts;
    for (CharacteristicBoostValue& boost : boosts) {
        boost.Value *= stacks;
        boost.PercentValue *= stacks;
    }
    effect.Holder().Characteristics()->SetBoost(effect.EffectId, boosts);
}

void CharactersticChangeEffect::OnRemoveEffect(Effect& effect) const {
    const Ref<Characteristics> characteristics = effect.Holder().Characteristics();
    // Missing if no tick has set it.
    if (characteristics->IsContainsBoost(effect.EffectId)) characteristics->RemoveBoost(effect.EffectId);
}

}  // namespace brimhold
