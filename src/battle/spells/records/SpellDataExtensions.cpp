/*
 * Reads a spell through the caster's modificators when there are any, and otherwise straight from
 * the design data.
 */
#include "battle/spells/records/SpellDataExtensions.h"

#include "battle/spells/modificators/Modificators.h"
#include "data/entities/EntitiesDataManager.h"

namespace brimhold {

SpellData SpellDataExtensions::GetModifiedSpellData(int spellId, Ref<Modificators> modificators) {
    return modificators ? modificators->GetModifiedSpellData(spellId) : GetDesignSpellData(spellId);
}

const SpellData& SpellDataExtensions::GetDesignSpellData(int spellId) {
    const EntityData* entity = EntitiesDataManager::GetEntityIgnoreMissing(spellId);
    // This only logs: the null entity goes on to GetComponent, which supplies the empty record.
    if (!entity) Log::Error("Entity is null {}", spellId);
    return EntitiesDataManager::GetComponent<SpellData>(entity);
}

bool SpellDataExtensions::IsSpell(int spellId) {
    // An unknown id logs no error here, unlike in GetDesignSpellData.
    return EntitiesDataManager::HasComponent<SpellData>(EntitiesDataManager::GetEntityIgnoreMissing(spellId));
}

}  // namespace brimhold
