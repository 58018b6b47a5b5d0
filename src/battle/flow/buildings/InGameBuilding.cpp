/*
 * Sets a building up from its entity's design data and fires its ability slots. Initialization
 * blanks the slots still at level 0 and hands the list to Abilities, which from then on answers
 * the lookups by slot index. UseAbility restarts the countdown that the frame update lowers, then
 * passes the hit on to Abilities. Changes from cards arrive through the OnUpdateModifications
 * subscription, keyed by source id.
 */
#include "battle/flow/buildings/InGameBuilding.h"

#include "battle/flow/InGameManager.h"
#include "battle/flow/abilities/Abilities.h"
#include "battle/flow/buildings/BuildingExp.h"
#include "battle/flow/buildings/BuildingIndCooldown.h"
#include "battle/flow/buildings/BuildingLvlUp.h"
#include "battle/flow/buildings/BuildingsUpgradeSaveManager.h"
#include "battle/flow/cards/CardsUnitModificators.h"
#include "battle/flow/dice/DiceBuildingPlace.h"
#include "battle/flow/dice/DiceMultiplySideAnim.h"
#include "battle/spells/modificators/Modificators.h"
#include "data/entities/EntitiesDataManager.h"
#include "data/records/BuildingRecords.h"

namespace brimhold {

ENGINE_REGISTER(InGameBuilding)

void InGameBuilding::Initialization(int buildingId, std::string holderUniqueId, Callback onStart) {
    const auto& design = EntitiesDataManager::GetComponent<BuildingDataComponent>(buildingId);
    DefaultCooldown = design.Cooldown;
    BuildingId = buildingId;
    HolderUniqueId = std::move(holderUniqueId);
    onStartWork = std::move(onStart);
    if (!abilities) abilities = object->Get<Abilities>();
    // Runs the callback before the slots reach Abilities, so a callback may read BuildingId and
    // HolderUniqueId but must not count on this building's abilities yet.
    StartWork();

    // A copy, so that blanking leaves the shared design alone. Positions are kept: {7, 8, 9} with
    // the second slot locked becomes {7, None, 9}, and index 2 still means the third slot.
    std::vector<int> slots = design.Abilities;
    for (int index = 0; index < CountOf(slots); ++index) {
        if (BuildingsUpgradeSaveManager::GetLevel(buildingId, index) == 0) slots[index] = Abilities::None;
    }
    abilities->Initialization(slots, buildingId, HolderUniqueId);
    CardsUnitModificators::OnUpdateModifications.AddUnique(this, &InGameBuilding::OnUpdateModificators);

    diceBuildingPlace->Init();
    cooldown->Init(this);
    exp->Init(this);
}

void InGameBuilding::StartWork() {
    IsWork = true;
    if (onStartWork) onStartWork(this);
}

void InGameBuilding::UseAbility(int index, int cubeCount, bool needCooldown) {
    // The reduction is read at the moment of firing: 10 seconds with ReducedCooldown 0.2 gives 8.
    // A card taken during a countdown does not shorten the time already running.
    if (needCooldown) currentCooldown = Cooldown();
    diceBuildingPlace->PlayBumpBuildingAnim();
    if (const InGameAbilityData* ability = GetInGameAbilityDataByIndex(index)) {
        abilities->UseAbility(index, cubeCount);
        diceMultiplySideAnim->PlayAnim(index, ability->UseCount());
    }
    cooldown->StartCooldown();
}

std::vector<int> InGameBuilding::GetAvailableAbilityIndexes() const {
    return abilities->GetAvailableIndexes();
}

InGameAbilityData* InGameBuilding::GetInGameAbilityDataByIndex(int index) const {
    return abilities->GetAbilityByIndex(index);
}

InGameAbilityData* InGameBuilding::GetInGameAbilityData(int abilityId) const {
    return abilities->InGameAbilitiesData.Find(abilityId);
}

void InGameBuilding::OnUpdateModificators(const std::string& ownerUniqueId) {
    const InGameAbilityData* ability = abilities->GetAbilityBySourceId(ownerUniqueId);
    // A source id that matches none of this building's abilities is ignored.
    if (!ability || ability->ComponentData.Type != AbilityType::UseSpell) return;
    InGameManager::CardsModificators().ApplyModificators(object->Get<Modificators>(), ownerUniqueId);
}

}  // namespace brimhold
