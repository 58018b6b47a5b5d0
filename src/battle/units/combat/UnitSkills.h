#pragma once

#include "battle/units/stats/SourceData.h"
#include "core/Prelude.h"

namespace brimhold {

class SpellCaster;
struct CastOptions;

/// The spells that a unit casts of its own accord, in order, each with the identity that its effects are kept under.
using UnitSkills = OrderedMap<int, SourceData>;

/// A new identity for one skill of `unit`.
SourceData NewSkillSource(Ref<Health> unit);
/// The skills that the unit's entity lists.
UnitSkills SkillsOfEntity(Ref<Health> unit);
std::vector<int> SpellIdsOf(const UnitSkills& skills);

/// Asks the caster for a skill, at the unit's present power and with targets of the caster's choice.
bool StartSkill(SpellCaster& caster, int spellId, SourceData source, const CastOptions& options);

}  // namespace brimhold
