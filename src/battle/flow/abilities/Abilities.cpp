/*
 * Keeps a building's abilities in two maps: slot index to ability id, and ability id to its battle
 * data. The die's slots go through both, while a source id is looked up in the second alone.
 * `Initialization` must run first, because it finds the `Health` that every ability's source
 * refers to.
 */
#include "battle/flow/abilities/Abilities.h"

#include "battle/flow/abilities/AbilityManager.h"
#include "battle/flow/buildings/BuildingsUpgradeSaveManager.h"
#include "battle/units/stats/SourceIdManager.h"
#include "battle/units/vitals/Health.h"
#include "data/entities/EntitiesDataManager.h"

namespace brimhold {

ENGINE_REGISTER(Abilities)

void Abilities::Initialization(const std::vector<int>& abilities, int buildingId, std::string holder) {
    holderUniqueId = std::move(holder);
    health = object->Get<Health>();
    abilityIndexToAbilityId.clear();
    InGameAbilitiesData.clear();

    for (int index = 0; index < CountOf(abilities); ++index) {
        // Skips locked slots but keeps the numbering: the ids 7, -1, 9 fill slots 0 and 2.
        if (abilities[index] != None) AddAbility(abilities[index], index, buildingId);
    }
}

void Abilities::AddAbility(int abilityId, int abilityIndex, int buildingId) {
    // The battle data is keyed by ability id, so two slots with the same ability would share one
    // entry.
    if (InGameAbilitiesData.contains(abilityId)) {
        Log::Error("Building {} has ability {} twice", buildingId, abilityId);
        return;
    }
    abilityIndexToAbilityId[abilityIndex] = abilityId;
    if (abilityId == None) return;

    InGameAbilityData& ability = InGameAbilitiesData[abilityId];
    ability.AbilityId = abilityId;
    ability.HolderUniqueId = holderUniqueId;
    ability.ComponentData = EntitiesDataManager::GetComponent<AbilityComponentData>(abilityId);
    // Each ability registers a source of its own, by which `GetAbilityBySourceId` can tell it from
    // the building's others.
    ability.SourceData = SourceData(SourceIdManager::RegisterNewSource("Ability_"), health);
    // The bonus depends on the building and the slot, not on the ability.
    ability.SetAdditionalPower(BuildingsUpgradeSaveManager::TempGetAbilitiesPower(buildingId, abilityIndex));
}

std::vector<int> Abilities::GetAvailableIndexes() const {
    std::vector<int> indexes;
    for (const auto& [index, abilityId] : abilityIndexToAbilityId) indexes.push_back(index);
    return indexes;
}

void Abilities::UseAbility(int index, int cubeCount) {
    if (const InGameAbilityData* ability = GetAbilityByIndex(index)) {
        AbilityManager::UseAbility(health, *ability, cubeCount);
    }
}

InGameAbilityData* Abilities::GetAbilityByIndex(int index) {
    // An unknown slot turns into `None`, under which `AddAbility` stores no data, so the lookup
    // gives null.
    return InGameAbilitiesData.Find(abilityIndexToAbilityId.ValueOr(index, None));
}

InGameAbilityData* Abilities::GetAbilityBySourceId(const std::string& sourceId) {
    for (auto& [abilityId, ability] : InGameAbilitiesData) {
        if (ability.SourceData.SourceId == sourceId) return &ability;
    }
    return nullptr;
}

}  // namespace brimhold
