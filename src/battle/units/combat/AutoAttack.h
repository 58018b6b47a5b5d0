#pragma once

#include "battle/units/stats/SourceData.h"
#include "data/records/DamageType.h"

namespace brimhold {

/// One ordinary attack of a unit, at the power that the unit had when it made it: a blow or an arrow.
struct AutoAttack {
    float damage = 0;
    DamageType type = DamageType::None;
    /// The spell whose effects come with each hit; 0 for none.
    int effectSpellId = 0;

    /// Hurts `target` and, if it survives, gives it the effects.
    void Hit(Ref<Health> target, SourceData source) const;
};

}  // namespace brimhold
