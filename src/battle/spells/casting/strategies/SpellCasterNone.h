#pragma once

#include "battle/spells/casting/strategies/SpellCasterBase.h"

namespace brimhold {

/// Lands the spell on its own source: a shield, a rage, a summoning.
class SpellCasterNone final : public SpellCasterBase {
public:
    bool CastSpell(const SpellRelease& release) const override;
};

}  // namespace brimhold
