/*
 * Measures units by their mana and refills the holder's on each tick.
 */
#include "battle/spells/effects/types/ManaEffect.h"

#include "battle/spells/effects/EffectReceiver.h"
#include "battle/units/vitals/Health.h"
#include "battle/units/vitals/Mana.h"

namespace brimhold {

void ManaEffect::OnTick(Effect& effect) const {
    if (const Ref<Mana> mana = effect.Receiver->HolderMana) mana->ChangeValue(Amount(effect));
}

ManaEffect::Level ManaEffect::LevelOf(const Health& unit) const {
    const Ref<Mana> mana = unit.object->Get<Mana>();
    // No mana reads as 0 of 0, which counts as full, so GetTarget drops the unit.
    return mana ? Level{mana->CurrentMana(), mana->MaxMana()} : Level{};
}

}  // namespace brimhold
