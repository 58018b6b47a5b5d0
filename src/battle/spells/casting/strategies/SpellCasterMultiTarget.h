#pragma once

#include "battle/spells/casting/strategies/SpellCasterBase.h"

namespace brimhold {

/// Fires a homing projectile at each target, or a fan of straight ones around the first.
class SpellCasterMultiTarget final : public SpellCasterBase {
public:
    bool CastSpell(const SpellRelease& release) const override;
};

}  // namespace brimhold
