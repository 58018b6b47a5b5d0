/*
 * Sends one projectile at the preferred living target; the spell's AutoTarget decides whether it
 * homes.
 */
#include "battle/spells/casting/strategies/SpellCasterSingle.h"

#include "battle/spells/projectiles/Projectile.h"

namespace brimhold {

bool SpellCasterSingle::CastSpell(const SpellRelease& release) const {
    if (!release.target.IsAvailableTarget()) return false;
    Projectile::Fire(release, {.target = release.target.GetFirstTarget(), .isAutoTarget = release.spell.AutoTarget});
    return true;
}

}  // namespace brimhold
