/*
 * Rolls once a second whether a unit tries its skills, in battle or, if allowed, outside it. Own
 * and extra spells share one table; a separate list remembers the extras, so that death removes
 * just those.
 */
#include "battle/units/combat/UnitSpellUse.h"

#include "battle/spells/casting/SpellCaster.h"
#include "battle/units/combat/BattleUnitBase.h"
#include "battle/units/vitals/Health.h"
#include "core/FrameUpdateEvent.h"

namespace brimhold {

ENGINE_REGISTER(UnitSpellUse)
ENGINE_OPERATIONS(UnitSpellUse, AddExtraSpell)

void UnitSpellUse::Initialization() {
    // A set health doubles as the mark that the initialisation has run.
    if (health) return;
    health = object->Get<Health>();
    if (!spellCaster) spellCaster = health->spellCaster;
    spellIdToSourceData = SkillsOfEntity(health);
    health->OnDeath.Add(this, &UnitSpellUse::RemoveExtraSpells);
    FrameUpdateEvent::OnSecondTick.Add(this, &UnitSpellUse::OnSecondTick);
}

std::vector<int> UnitSpellUse::GetSpells() const {
    return SpellIdsOf(spellIdToSourceData);
}

void UnitSpellUse::AddExtraSpell(int spellId) {
    Initialization();
    if (spellIdToSourceData.contains(spellId)) return;
    extraSpells.push_back(spellId);
    spellIdToSourceData[spellId] = NewSkillSource(health);
}

void UnitSpellUse::RemoveExtraSpells() {
    // The unit's own spells stay, because AddExtraSpell turns away ids already in the table.
    for (const int spellId : std::exchange(extraSpells, {})) spellIdToSourceData.erase(spellId);
}

void UnitSpellUse::OnSecondTick() {
    if (spellIdToSourceData.empty() || !(canCastNonCombat || BattleUnitBase::IsInBattle(object))) return;
    if (Random::Range(0, chanceToCastSpell) == 0) TryCastSpell();
}

void UnitSpellUse::TryCastSpell() {
    // Walks a copy of the ids and looks each one up again, so a cast that changes the table cannot
    // upset the loop.
    for (const int spellId : GetSpells()) {
        const SourceData* source = spellIdToSourceData.Find(spellId);
        if (source && StartSkill(*spellCaster, spellId, *source, {.ignoreMana = true})) return;
    }
}

}  // namespace brimhold
