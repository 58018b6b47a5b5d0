#pragma once

#include "battle/spells/records/SpellData.h"

namespace brimhold {

class Modificators;

/// The one way to read a spell, so that the same id can mean a different spell for each caster.
class SpellDataExtensions {
public:
    /// As designed when there are no modificators. An unknown id is logged and gives an empty record.
    static SpellData GetModifiedSpellData(int spellId, Ref<Modificators> modificators);
    static const SpellData& GetDesignSpellData(int spellId);
    static bool IsSpell(int spellId);
};

}  // namespace brimhold
