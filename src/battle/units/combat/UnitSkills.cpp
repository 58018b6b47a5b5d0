#include "battle/units/combat/UnitSkills.h"

#include "battle/units/stats/SourceIdManager.h"
#include "battle/units/stats/UnitRecord.h"
#include "battle/units/vitals/Health.h"
#include "data/records/UnitRecords.h"

namespace brimhold {

SourceData NewSkillSource(Ref<Health> unit) {
    return {SourceIdManager::RegisterNewSource("UnitSkill_"), unit};
}

UnitSkills SkillsOfEntity(Ref<Health> unit) {
    UnitSkills skills;
    for (const int spellId : UnitRecord<SpellsList>(unit->object).Spells) skills[spellId] = NewSkillSource(unit);
    return skills;
}

}  // namespace brimhold
