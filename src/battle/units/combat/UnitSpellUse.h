#pragma once

#include <vector>

#include "battle/units/combat/UnitSkills.h"

namespace brimhold {

class SpellCaster;

/// Lets a unit cast its own spells: every second it may try them in order until one starts. They cost it no mana.
class UnitSpellUse : public Component {
public:
    void Initialization();
    /// None before it is initialised.
    std::vector<int> GetSpells() const;

    /// A spell that lasts until the unit's death. One that it has already is ignored.
    void AddExtraSpell(int spellId);
    void RemoveExtraSpells();
    void TryCastSpell();

private:
    void OnStart() override { Initialization(); }
    void OnSecondTick();

    /// The unit's own unless linked.
    Ref<SpellCaster> spellCaster;
    /// One chance in this many, each second.
    int chanceToCastSpell = 2;
    bool canCastNonCombat = false;

    /// Set by the initialisation.
    Ref<Health> health;
    UnitSkills spellIdToSourceData;
    std::vector<int> extraSpells;

    ENGINE_COMPONENT(UnitSpellUse, Component, (spellCaster, chanceToCastSpell, canCastNonCombat))
};

}  // namespace brimhold
