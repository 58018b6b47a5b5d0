/*
 * Keeps each building's open flag and slot levels in one saved record, and derives prices and
 * power from them. Lookups go through GetBuildingSave, which adds a missing entry, so even asking
 * IsOpen can enlarge the record. The methods that change it do not call Save; that is left to the
 * caller.
 */
#include "battle/flow/buildings/BuildingsUpgradeSaveManager.h"

#include <array>

#include "battle/flow/cards/CardsManager.h"
#include "battle/flow/cards/CardsManagerData.h"
#include "data/entities/EntitiesDataManager.h"
#include "data/records/AbilityComponentData.h"
#include "data/records/BuildingRecords.h"
#include "save/SavedRecord.h"
#include "services/analytics/Analytics.h"
#include "services/stock/StaticIds.h"

namespace brimhold {
namespace {

struct Slot {
    int startLevel;
    int priceFactor;
    float powerWeight;
};
// The first slot starts at level 1 and the other two start locked, at dearer prices and with more
// weight in the building's power.
constexpr std::array<Slot, BuildingsUpgradeSaveManager::SlotCount> Slots{{{1, 1, 1}, {0, 2, 1.5f}, {0, 3, 2}}};

struct Price {
    int perLevel;
    int perFactor;

    // For the second slot at level 3, gold comes to 3 * 70 + 2 * 110 = 430. The saturating steps
    // keep a huge level from wrapping round to a negative price.
    int For(const Slot& slot, int level) const {
        return SaturatingAdd(SaturatingMultiply(level, perLevel), slot.priceFactor * perFactor);
    }
};
constexpr Price GoldPrice{70, 110};
constexpr Price OwnResourcePrice{7, 10};

constexpr float PowerPerLevel = 40;

void OpenDefaultBuildings() {
    for (const int buildingId : CardsManagerData::Get().DefaultBuildings) {
        // Setting the flag directly, instead of through OpenBuilding, opens these without raising
        // OnOpenNewBuilding.
        BuildingsUpgradeSaveManager::GetBuildingSave(buildingId).IsOpen = true;
        BuildingsUpgradeSaveManager::CheckBuildingDefaultCards(buildingId);
    }
}

struct State {
    SavedRecord<BuildingsSaveData> saveData{BuildingsSaveData::SAVE_KEY};
};
PerRun<State> state{&OpenDefaultBuildings};

const BuildingDataComponent& DesignOf(int buildingId) {
    return EntitiesDataManager::GetComponent<BuildingDataComponent>(buildingId);
}

bool RequireSlot(int buildingId, int abilityIndex) {
    if (HasIndex(Slots, abilityIndex)) return true;
    Log::Error("Building {} has no ability slot {}", buildingId, abilityIndex);
    return false;
}

}  // namespace

void BuildingsUpgradeSaveManager::Initialization() {
    state.EnsureStarted();
}

void BuildingsUpgradeSaveManager::Save() {
    state->saveData.Save();
}

bool BuildingsUpgradeSaveManager::IsOpen(int buildingId) {
    return GetBuildingSave(buildingId).IsOpen;
}

void BuildingsUpgradeSaveManager::OpenBuilding(int buildingId) {
    // The exchange returns the old flag, so opening a building again neither raises the event nor
    // unlocks cards.
    if (std::exchange(GetBuildingSave(buildingId).IsOpen, true)) return;
    // Listeners already see the building as open, but its default cards are unlocked only after
    // they return.
    OnOpenNewBuilding.Raise(buildingId);
    CheckBuildingDefaultCards(buildingId);
}

std::vector<int> BuildingsUpgradeSaveManager::GetUnlockedBuildings() {
    std::vector<int> ids;
    for (const BuildingSaveData& building : state->saveData->Buildings) {
        if (building.IsOpen) ids.push_back(building.BuildingId);
    }
    return ids;
}

void BuildingsUpgradeSaveManager::CheckBuildingDefaultCards(int buildingId, bool needEvent) {
    for (const int cardId : DesignOf(buildingId).DefaultCards) CardsManager::UnlockCard(cardId, needEvent);
}

int BuildingsUpgradeSaveManager::GetLevel(int buildingId, int abilityIndex) {
    // The check comes first because the index goes straight into the vector. A bad slot reads as
    // 0, the same as a locked one.
    return RequireSlot(buildingId, abilityIndex) ? GetBuildingSave(buildingId).UpgradesLevels[abilityIndex] : 0;
}

std::vector<int> BuildingsUpgradeSaveManager::GetLevels(int buildingId) {
    return GetBuildingSave(buildingId).UpgradesLevels;
}

int BuildingsUpgradeSaveManager::GetMaxLevel(int buildingId, int abilityIndex) {
    const int abilityId = AbilityIndexToId(buildingId, abilityIndex);
    // A slot without an ability has a maximum of 0, so SetLevel can store nothing higher there.
    return abilityId == 0 ? 0 : EntitiesDataManager::GetComponent<AbilityComponentData>(abilityId).MaxLevel;
}

void BuildingsUpgradeSaveManager::SetLevel(int buildingId, int abilityIndex, int level) {
    if (!RequireSlot(buildingId, abilityIndex)) return;

    // With a maximum of 10, a request for 12 stores 10 and one for -1 stores 0.
    const int stored = std::max(0, std::min(level, GetMaxLevel(buildingId, abilityIndex)));
    GetBuildingSave(buildingId).UpgradesLevels[abilityIndex] = stored;
    OnChangeLevel.Raise(buildingId);
    Analytics::OnBuildingUpgrade(buildingId, abilityIndex, level);
    if (level == 1) OnUnlockLAbilityIndex.Raise(buildingId, abilityIndex);
}

std::vector<Cost> BuildingsUpgradeSaveManager::GetCost(int buildingId, int abilityIndex) {
    if (!RequireSlot(buildingId, abilityIndex)) return {};

    const Slot& slot = Slots[abilityIndex];
    const int level = GetLevel(buildingId, abilityIndex);
    // Priced by the level held now, so a locked third slot costs only its fixed part: 330 gold and
    // 30 of the building's own resource.
    return {{StaticIds::Gold, GoldPrice.For(slot, level)},
            {DesignOf(buildingId).MainResource, OwnResourcePrice.For(slot, level)}};
}

int BuildingsUpgradeSaveManager::GetBuildingMainPower(int buildingId) {
    float power = 0;
    for (int index = 0; index < SlotCount; ++index) {
        // Levels 2, 1 and 0 give 80 + 60 + 0 = 140.
        power += Slots[index].powerWeight * static_cast<float>(GetLevel(buildingId, index)) * PowerPerLevel;
    }
    return CeilToInt(power);
}

float BuildingsUpgradeSaveManager::TempGetAbilitiesPower(int buildingId, int abilityIndex, int level) {
    if (level == SavedLevel) level = GetLevel(buildingId, abilityIndex);
    // Counts only the levels above the first: level 1 adds nothing and level 3 adds 80.
    return static_cast<float>(level) * PowerPerLevel - PowerPerLevel;
}

int BuildingsUpgradeSaveManager::AbilityIndexToId(int buildingId, int abilityIndex) {
    const std::vector<int>& abilities = DesignOf(buildingId).Abilities;
    return HasIndex(abilities, abilityIndex) ? abilities[abilityIndex] : 0;
}

int BuildingsUpgradeSaveManager::AbilityIdToIndex(int buildingId, int abilityId) {
    const std::vector<int>& abilities = DesignOf(buildingId).Abilities;
    const auto found = std::ranges::find(abilities, abilityId);
    // Not found is -1 here because 0 is a valid index, whereas AbilityIndexToId answers 0 for a
    // missing ability.
    return found == abilities.end() ? -1 : static_cast<int>(found - abilities.begin());
}

BuildingSaveData& BuildingsUpgradeSaveManager::GetBuildingSave(int buildingId) {
    std::vector<BuildingSaveData>& buildings = state->saveData->Buildings;
    const auto found = std::ranges::find(buildings, buildingId, &BuildingSaveData::BuildingId);
    // The returned reference points into the vector, and adding another building may move its
    // elements. Use it at once, and do not hold it across a call that may look up a new id.
    BuildingSaveData& building = found != buildings.end() ? *found : buildings.emplace_back();
    building.BuildingId = buildingId;

    // A stored list that is too short is completed like a new one.
    std::vector<int>& levels = building.UpgradesLevels;
    while (levels.size() < Slots.size()) levels.push_back(Slots[levels.size()].startLevel);
    return building;
}

}  // namespace brimhold
