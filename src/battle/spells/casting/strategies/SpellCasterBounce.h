#pragma once

#include "battle/spells/casting/strategies/SpellCasterBase.h"

namespace brimhold {

/// Starts a chain of projectiles at the first target.
class SpellCasterBounce final : public SpellCasterBase {
public:
    bool CastSpell(const SpellRelease& release) const override;
};

}  // namespace brimhold
