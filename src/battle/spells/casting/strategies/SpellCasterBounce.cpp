/*
 * Takes a bounce projectile at the caster's start point and hands it the whole release. The target
 * check comes first, so a refused cast takes no projectile.
 */
#include "battle/spells/casting/strategies/SpellCasterBounce.h"

#include "battle/spells/projectiles/ProjectileBounce.h"
#include "battle/spells/records/ProjectilesData.h"

namespace brimhold {

bool SpellCasterBounce::CastSpell(const SpellRelease& release) const {
    if (!release.target.IsAvailableTarget()) return false;
    SpellCarrier::Take<ProjectileBounce>(ProjectilesData::Get().BounceProjectile, release.StartPoint())
        .Initialization(release);
    return true;
}

}  // namespace brimhold
