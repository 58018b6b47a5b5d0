#pragma once

#include "battle/units/stats/SourceData.h"
#include "core/Prelude.h"

namespace brimhold {

/// The spells that a unit casts of its own accord, in order, each with the identity that its effects are kept under.
using UnitSkills = OrderedMap<int, SourceData>;

/// A new identity for one skill of `unit`.
SourceData NewSkillSource(Ref<Health> unit);
/// The skills that the unit's entity lists.
UnitSkills SkillsOfEntity(Ref<Health> unit);

}  // namespace brimhold
