/*
 * Turns the spells listed for a unit into a table of spell ids and sources, and starts single
 * skills from it. Each entry gets a newly registered source when it is made, while power and side
 * are brought up to date at each cast.
 */
#include "battle/units/combat/UnitSkills.h"

#include "battle/spells/casting/SpellCaster.h"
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

std::vector<int> SpellIdsOf(const UnitSkills& skills) {
    std::vector<int> ids;
    for (const auto& [spellId, source] : skills) ids.push_back(spellId);
    return ids;
}

bool StartSkill(SpellCaster& caster, int spellId, SourceData source, const CastOptions& options) {
    // The source is a copy, so this refresh leaves the caller's table as it was. It must have a
    // SourceHealth, which is read below.
    source.UpdatePower();
    // A pooled summon may have fought for the other side before.
    source.HealthType = source.SourceHealth->HealthType;
    return caster.StartCastSpellWithAnimation(spellId, source, {}, options);
}

}  // namespace brimhold
