#pragma once

#include "battle/units/script/UnitBattleBehaviourAction.h"

namespace brimhold {

/// Casts one of the spells of the unit's entity, and succeeds when the cast is over. It fails when none would start.
class CastSpellUnitBattleBehaviourAction : public UnitBattleBehaviourAction {
public:
    void DoAction() override;
    void StopAction() override;

private:
    bool StartAnySpell();
    bool StartSpell(int spellId);
    void OnEndAnimation();

    int SpellId = 0;
    /// Any spell that will start, in place of `SpellId`.
    bool RandomSpell = false;
    bool ignoreCooldown = true;
    bool ignoreManaCost = true;

    bool awaitsAnimation = false;

    ENGINE_DERIVED_RECORD(CastSpellUnitBattleBehaviourAction, UnitBattleBehaviourAction,
                          (SpellId, RandomSpell, ignoreCooldown, ignoreManaCost))
};

}  // namespace brimhold
