#pragma once

#include "battle/spells/casting/SpellTarget.h"
#include "battle/spells/records/SpellData.h"
#include "battle/units/stats/SourceData.h"

namespace brimhold {

class SpellCaster;

/// A spell at the moment at which it leaves its caster.
struct SpellRelease {
    int spellId;
    const SpellData& spell;
    const SourceData& source;
    const SpellTarget& target;
    const SpellCaster& caster;

    Vec3 StartPoint() const;
};

/// How the spells of one attack type reach their targets. Strategies hold no state.
class SpellCasterBase {
public:
    /// Null for an attack type that has no strategy.
    static const SpellCasterBase* For(SpellAttackType attackType);

    /// False when it could not be delivered, and then nothing has happened.
    virtual bool CastSpell(const SpellRelease& release) const = 0;

protected:
    ~SpellCasterBase() = default;
};

}  // namespace brimhold
