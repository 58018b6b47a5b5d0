/*
 * Chooses where the leap lands: at the position the zone asks for, else on the first target, else
 * on the unit's own spot.
 */
#include "battle/spells/actions/JumpToTargetAction.h"

#include "battle/spells/casting/SpellCast.h"
#include "battle/spells/zones/SpellZone.h"
#include "battle/units/vitals/Health.h"

namespace brimhold {

void JumpToTargetAction::Begin(const SpellCast& cast) {
    if (cast.SpellZone) return JumpTo(cast.SpellZone->NeedPosition);
    const Ref<Health> target = cast.FirstTarget().health;
    JumpTo((target ? target : sourceHealth)->transform->Position());
}

}  // namespace brimhold
