/*
 * Applies the spell's effects straight to the source's receiver and ignores the release's target.
 * The scene object tied to the spell goes along as additional data. Without a receiver it logs an
 * error and refuses before anything is applied.
 */
#include "battle/spells/casting/strategies/SpellCasterNone.h"

#include "battle/spells/casting/SpellCaster.h"
#include "battle/spells/effects/EffectReceiver.h"
#include "battle/units/vitals/Health.h"

namespace brimhold {

bool SpellCasterNone::CastSpell(const SpellRelease& release) const {
    const Ref<Health> source = release.source.SourceHealth;
    if (!source || !source->effectReceiver) {
        Log::Error("Spell {} lands on its source, which has no EffectReceiver", release.spellId);
        return false;
    }
    source->effectReceiver->AddEffects(release.spell.Effects, release.source, release.spell.DontRemoveEffectOnEnd, {},
                                       release.caster.GetAdditionalData(release.spellId));
    return true;
}

}  // namespace brimhold
