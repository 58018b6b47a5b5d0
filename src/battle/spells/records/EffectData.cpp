/*
 * Gives a row a fresh id, which replaces any earlier one, and offers the summon entities as spawn
 * choices.
 */
#include "battle/spells/records/EffectData.h"

#include "data/entities/EntitiesDataManager.h"
#include "data/objects/GeneratedId.h"

namespace brimhold {

void EffectData::GenerateUniqueEffectId() {
    UniqueEffectId = GeneratedId();
}

std::vector<const EntityData*> EffectData::GetFilteredTypeList() {
    return EntitiesDataManager::GetEntitiesByType(EntityType::Summon);
}

}  // namespace brimhold
