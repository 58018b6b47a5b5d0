/*
 * Hits every target directly, without a projectile. One whose collider leads to no living receiver
 * is skipped, and the pulse still counts as delivered.
 */
#include "battle/spells/casting/strategies/SpellCasterAura.h"

#include "battle/spells/effects/EffectReceiver.h"

namespace brimhold {

bool SpellCasterAura::CastSpell(const SpellRelease& release) const {
    if (!release.target.IsAvailableTarget()) return false;
    for (const TargetPair& target : release.target.Targets()) {
        if (const auto receiver = EffectReceiver::OfLiving(target.collider)) {
            receiver->TakeHit(release.spell, release.source);
        }
    }
    return true;
}

}  // namespace brimhold
