#pragma once

#include "battle/spells/casting/strategies/SpellCasterBase.h"

namespace brimhold {

/// Lands one pulse of an aura on all of its targets at once.
class SpellCasterAura final : public SpellCasterBase {
public:
    bool CastSpell(const SpellRelease& release) const override;
};

}  // namespace brimhold
