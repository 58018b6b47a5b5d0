/*
 * Turns battle experience into resource amounts, and finds and grants a level's special reward.
 * RollResources only computes, so its caller has to add the amounts to the stock. FindSpecial
 * changes nothing either; GrantSpecial does the unlocking and must come after it, since a granted
 * reward can count as owned.
 */
#include "menus/results/BattleRewards.h"

#include "battle/flow/buildings/BuildingsUpgradeSaveManager.h"
#include "battle/flow/cards/CardsManager.h"
#include "data/entities/EntitiesDataManager.h"
#include "data/records/BuildingRecords.h"
#include "services/stock/Stock.h"

namespace brimhold {

namespace {

// For each point of experience.
constexpr float Gold = 6;
// Small battles round to no gems: 4 points of experience give 0.4, hence 0, while 6 give 0.6,
// hence 1.
constexpr float Gems = 0.1f;
constexpr float LeastBuildingResource = 0.17f;
constexpr float MostBuildingResource = 0.2f;

const BuildingDataComponent& BuildingData(int id) {
    return EntitiesDataManager::GetComponent<BuildingDataComponent>(id);
}

// Level 0 marks a locked slot. An empty result means that no slot is left to unlock.
std::optional<int> FirstLockedSlot(int buildingId) {
    for (int slot = 0; slot < CountOf(BuildingData(buildingId).Abilities); ++slot) {
        if (BuildingsUpgradeSaveManager::GetLevel(buildingId, slot) == 0) return slot;
    }
    return std::nullopt;
}

// An open building with a locked slot is not yet owned, so it can be won again for its next
// ability. Gems are neither building nor card, so they can be won every time.
bool IsOwned(int id) {
    const EntityType type = EntitiesDataManager::GetEntityType(id);
    if (type == EntityType::Building) return BuildingsUpgradeSaveManager::IsOpen(id) && !FirstLockedSlot(id);
    return type == EntityType::Card && CardsManager::GetCardLevel(id) > 0;
}

int GrantBuilding(int id) {
    if (!BuildingsUpgradeSaveManager::IsOpen(id)) {
        BuildingsUpgradeSaveManager::OpenBuilding(id);
    } else if (const std::optional<int> slot = FirstLockedSlot(id)) {
        // The condition tests whether there is a slot, not its number, so slot 0 passes too.
        BuildingsUpgradeSaveManager::SetLevel(id, *slot, 1);
        return BuildingData(id).Abilities[*slot];
    }
    return id;
}

}  // namespace

OrderedMap<int, int> BattleRewards::RollResources(int experience) {
    const auto amountAt = [experience](float rate) { return RoundToInt(rate * static_cast<float>(experience)); };

    OrderedMap<int, int> rewards{{StaticIds::Gold, amountAt(Gold)}};
    if (const int gems = amountAt(Gems); gems > 0) rewards[StaticIds::Gem] = gems;
    for (const int building : BuildingsUpgradeSaveManager::GetUnlockedBuildings()) {
        // A new resource starts at 0, and buildings that share one add up, each with its own roll:
        // at 100 experience, two of them give 34 to 40.
        int& amount = rewards[BuildingData(building).MainResource];
        amount = SaturatingAdd(amount, amountAt(Random::Range(LeastBuildingResource, MostBuildingResource)));
    }
    return rewards;
}

std::optional<LocationLevelVictoryRewardData> BattleRewards::FindSpecial(int locationId, int levelIndex) {
    const auto& rewards = EntitiesDataManager::GetComponent<LocationLevelDataComponent>(locationId).RewardDatas;
    const auto reward = std::ranges::find(rewards, levelIndex, &LocationLevelVictoryRewardData::LevelIndex);
    if (reward == rewards.end() || reward->Id == 0 || IsOwned(reward->Id)) return std::nullopt;
    return *reward;
}

int BattleRewards::GrantSpecial(int id, int count) {
    const EntityType type = EntitiesDataManager::GetEntityType(id);
    if (type == EntityType::Building) return GrantBuilding(id);
    if (type == EntityType::Card) CardsManager::UnlockCard(id, true);
    // Only gems use the count.
    if (id == StaticIds::Gem) Stock::Add(id, count);
    return id;
}

}  // namespace brimhold
