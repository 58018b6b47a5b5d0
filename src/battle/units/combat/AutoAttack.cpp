/*
 * Lands an attack in two steps: the damage goes in first, then the spell's effects, adjusted by
 * the attacker's modifiers and at its refreshed power, if the target lives and can receive them.
 */
#include "battle/units/combat/AutoAttack.h"

#include "battle/spells/effects/EffectReceiver.h"
#include "battle/spells/records/SpellDataExtensions.h"
#include "battle/units/vitals/Health.h"

namespace brimhold {

void AutoAttack::Hit(Ref<Health> target, SourceData source) const {
    target->ChangeHealth(-damage, source.SourceObject(), type);
    if (effectSpellId == 0 || !target || target->IsDeath() || !target->effectReceiver) return;

    const SpellData spell = SpellDataExtensions::GetModifiedSpellData(effectSpellId, source.Modificators());
    source.UpdatePower();
    target->effectReceiver->AddEffects(spell.Effects, source);
}

}  // namespace brimhold
