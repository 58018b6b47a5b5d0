/*
 * Builds the current level's battle from two numbers, the location's id and the level's index
 * within it. The index picks budget and pressure from a table, and the id picks the enemies and
 * their multiplier. The reward also grows with the campaign level, so a later location pays more
 * for the same index.
 */
#include "battle/flow/levels/LevelConfigGenerator.h"

#include <array>

#include "battle/flow/levels/LevelsManager.h"
#include "battle/flow/levels/LocationLevelManager.h"

namespace brimhold {
namespace {

// The position in the table is the level index, counted from 0.
constexpr std::array<LevelConfigGenerator::Parameters, 5> LevelParameters{
    {{300, 2}, {500, 2.3f}, {800, 2.5f}, {1400, 2.9f}, {2500, 3.1f}}};

constexpr float HardestUnitsMultiplier = 4;
const OrderedMap<int, float> UnitsMultipliers{{1020, 1}, {1021, 2}, {1022, 3}, {1023, HardestUnitsMultiplier}};

constexpr float BaseReward = 100;
constexpr float RewardPerCampaignLevel = 2;
constexpr float RewardPerLocationLevel = 20;

}  // namespace

LevelConfig LevelConfigGenerator::GetLevelConfig() {
    const auto [locationId, levelIndex] = LocationLevelManager::GetCurrentLocationIdAndLevelIndex();
    const Parameters parameters = GetParameters(levelIndex);
    // Campaign level 7 at index 2 gets a budget of 800, a pressure of 2.5 and a reward of 2 * 7 +
    // (20 * 2 + 100) = 154. InfinityEnemies keeps its default of false.
    return {
        .AvailableEnemies = LocationLevelManager::GetLocationLevelDataComponent(locationId).LocationEnemies,
        .AllUnitsPower = parameters.allUnitsPower,
        .UnitsPowerMultiplier = UnitsMultiplier(locationId),
        .StartPlayerPressureMultiplier = parameters.startPlayerPressureMultiplier,
        .ExperienceReward = RewardPerCampaignLevel * static_cast<float>(LevelsManager::CurrentLevel()) +
                            (RewardPerLocationLevel * static_cast<float>(levelIndex) + BaseReward),
    };
}

LevelConfigGenerator::Parameters LevelConfigGenerator::GetParameters(int levelIndex) {
    // Index 5 is past the table and gets the entry of index 4, a budget of 2500.
    return HasIndex(LevelParameters, levelIndex) ? LevelParameters[levelIndex] : LevelParameters.back();
}

float LevelConfigGenerator::UnitsMultiplier(int locationId) {
    return UnitsMultipliers.ValueOr(locationId, HardestUnitsMultiplier);
}

}  // namespace brimhold
