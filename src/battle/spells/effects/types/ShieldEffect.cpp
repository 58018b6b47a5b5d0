/*
 * Charges the holder's shield when the effect is created, not on ticks, and withdraws that charge
 * by effect ID at the end.
 */
#include "battle/spells/effects/types/ShieldEffect.h"

#include "battle/spells/effects/EffectReceiver.h"
#include "battle/units/vitals/Shield.h"

namespace brimhold {

std::shared_ptr<Effect> ShieldEffect::CreateEffect(const EffectApplication& application) const {
    const Ref<Shield> shield = application.receiver->HolderShield;
    // Returning null keeps the effect from being registered, so OnRemoveEffect can use the shield
    // without a check.
    if (!shield) {
        Log::Error("{} has no Shield to charge", application.receiver->object->Path());
        return nullptr;
    }
    std::shared_ptr<Effect> effect = EffectManagerBase::CreateEffect(application);
    effect->DestroyThisEndCreateNewSameEffect = true;
    shield->AddShield(effect->EffectId, effect->PoweredValue());
    return effect;
}

void ShieldEffect::OnRemoveEffect(Effect& effect) const {
    effect.Receiver->HolderShield->RemoveShield(effect.EffectId);
}

}  // namespace brimhold
