#pragma once

#include "battle/spells/casting/strategies/SpellCasterBase.h"

namespace brimhold {

class SpellZone;

/// Lays a zone on the ground and sets it to work, at once or by throwing something onto it.
class SpellCasterZone final : public SpellCasterBase {
public:
    bool CastSpell(const SpellRelease& release) const override;

    /// The zone that the caster's cast has placed in advance, or else a new one. Empty when it has nowhere to lie.
    static Ref<SpellZone> GetSpellZone(const SpellRelease& release);
    /// How far ahead to aim: whoever walks is taken to be walking towards the wall.
    static Vec3 AddMoveOffset(const Health& target);
};

}  // namespace brimhold
