#pragma once

#include "battle/spells/casting/strategies/SpellCasterBase.h"

namespace brimhold {

/// Fires one projectile at the first target.
class SpellCasterSingle final : public SpellCasterBase {
public:
    bool CastSpell(const SpellRelease& release) const override;
};

}  // namespace brimhold
