/*
 * Keeps the player's saved level and zone, and derives scene names, level ids and soft rewards
 * from the level. A completed level result reaches SetNextLevel through the event that Start
 * subscribes to, and that moves the level on by one unless a bonus level is being played. The
 * level is counted from 0, and the tables here use the same count. Because the level has already
 * moved on when a bonus level starts, the bonus lookups before and after a win use different keys.
 */
#include "battle/flow/levels/LevelsManager.h"

#include <array>

#include "battle/flow/levels/GameManager.h"
#include "battle/flow/levels/LocationLevelManager.h"
#include "save/SavedRecord.h"

namespace brimhold {
namespace {

constexpr std::array LoopLevels{2, 3, 4};

/// The number of the bonus scene that follows a level.
const OrderedMap<int, int> BonusLevels{{1, 0},  {4, 6},  {7, 1},  {11, 3}, {14, 5}, {17, 4}, {21, 2}, {23, 1},
                                       {25, 6}, {27, 4}, {30, 0}, {33, 2}, {36, 5}, {40, 4}, {43, 2}, {46, 6},
                                       {49, 0}, {52, 1}, {55, 3}, {58, 4}, {60, 0}, {63, 6}};

// Counted from 0, so 9 is the level that GetLevelNameIndex shows as "10".
constexpr std::array MilestoneLevels{9, 19, 29, 39, 49, 59, 69, 79, 89};
constexpr int MilestoneSoftCount = 300;
constexpr int BonusLevelSoftCount = 200;
constexpr int EarlyLevelSoftCount = 50;
constexpr int FirstLateLevel = 10;
constexpr int LateLevelSoftCount = 75;

struct State {
    SavedRecord<int> currentLevel{"LevelsManager_CurrentLevel"};
    SavedRecord<int> currentZone{"LevelsManager_CurrentZone"};
};
void Start();
PerRun<State> state{&Start};

void OnLevelResultReady(const LevelResult& result) {
    if (result.IsComplete) LevelsManager::SetNextLevel();
}

void Start() {
    GameManager::OnLevelResultReady.Add(&OnLevelResultReady);
    // Passing the saved level back through SetLevel raises a negative one to 0.
    LevelsManager::SetLevel(*state->currentLevel);
}

bool IsBonusLevel() {
    return GameManager::BonusLevelType() != BonusLevelType::None;
}

}  // namespace

int LevelsManager::CurrentLevel() {
    return *state->currentLevel;
}

void LevelsManager::SetLevel(int level) {
    *state->currentLevel = std::max(level, 0);
}

void LevelsManager::SetNextLevel() {
    if (!IsBonusLevel()) SetLevel(SaturatingAdd(CurrentLevel(), 1));
}

int LevelsManager::CurrentZone() {
    return *state->currentZone;
}

void LevelsManager::SetZone(int zoneId) {
    *state->currentZone = zoneId;
}

// The name is read from the location's record, so the levels of one location share it.
std::string LevelsManager::GetLevelSceneName() {
    const int locationId = LocationLevelManager::GetCurrentLocationIdAndLevelIndex().locationId;
    return LocationLevelManager::GetLocationLevelDataComponent(locationId).LevelName;
}

std::string LevelsManager::GetLevelNameIndex() {
    return fmt::format("{}{}", SaturatingAdd(CurrentLevel(), 1), IsBonusLevel() ? "_b" : "");
}

// Levels 0 to 4 are themselves, and later ones cycle through LoopLevels: 5 gives 2, 6 gives 3, 7
// gives 4 and 8 gives 2 again.
int LevelsManager::GetLevelId(int currentLevel) {
    if (currentLevel <= MaxLevel) return currentLevel;
    return LoopLevels[(currentLevel - MaxLevel - 1) % CountOf(LoopLevels)];
}

bool LevelsManager::IsNextLevelBonus() {
    return !IsBonusLevel() && BonusLevels.contains(CurrentLevel());
}

std::string LevelsManager::GetBonusLevelSceneName() {
    // The win that led here has already raised the level, hence the 1 taken off. Winning level 4
    // makes the current level 5, and looking up 4 gives "Level6b".
    const int* const scene = BonusLevels.Find(CurrentLevel() - 1);
    return scene ? fmt::format("Level{}b", *scene) : "";
}

int LevelsManager::GetSoftCount() {
    if (IsBonusLevel()) return BonusLevelSoftCount;
    // Milestones must be tested before the early levels, or level 9 would give 50 instead of 300.
    if (Contains(MilestoneLevels, CurrentLevel())) return MilestoneSoftCount;
    return CurrentLevel() < FirstLateLevel ? EarlyLevelSoftCount : LateLevelSoftCount;
}

}  // namespace brimhold
