#include "battle/flow/enemies/EnemySpawner.h"

#include <numeric>

#include "battle/flow/InGameManager.h"
#include "battle/flow/army/PlayerPowerCalculator.h"
#include "battle/flow/enemies/EnemyPowerCalculator.h"
#include "battle/flow/levels/LevelsManager.h"
#include "battle/flow/levels/LocationLevelManager.h"
#include "battle/units/combat/SpawnedUnit.h"
#include "battle/units/vitals/Health.h"
#include "core/DelayCallManager.h"
#include "data/entities/EntitiesDataManager.h"

namespace brimhold {
namespace {

constexpr float RestSeconds = 2.5f;
constexpr float EmptyFieldRestSeconds = 0.5f;
constexpr int TriesPerBurst = 20;
constexpr float SecondsBetweenTries = 0.1f;
constexpr int MostEnemiesAlive = 9998;

/// How often each kind comes. A kind that is still locked leaves its weight to the first.
const std::vector<float> KindWeights{0.5f, 0.4f, 0.1f};
/// Times the square of a kind's place in the level's list.
constexpr float KindSurcharge = 0.25f;
/// No kind unlocks while more of the budget is left.
constexpr float OpeningShare = 0.9f;
/// A player this many times stronger than the newest kind meets the next one early.
constexpr float OutgrownFactor = 15;

bool IsUnset(const TileDataComponent& scales) {
    return scales.OpenTilesCondition == 0 && scales.UnitsPowerMultiplier == 0 && scales.ZoneNetWorthMultiplier == 0 &&
           scales.ResourceCapacityMultiplier == 0;
}

void SetProtected(Health& health, bool isProtected) {
    health.SetImmortal(isProtected);
    health.SetNonTarget(isProtected);
}

}  // namespace

ENGINE_REGISTER(EnemySpawner)

void EnemySpawner::Initialization(std::vector<int> enemyKinds, float allUnitsPower, std::function<void()> onVictory,
                                  bool endless) {
    const int locationId = LocationLevelManager::GetCurrentLocationIdAndLevelIndex().locationId;
    currentLocationNumber = EntitiesDataManager::GetComponent<LocationViewDataComponent>(locationId).Number;
    const int level = LevelsManager::CurrentLevel();
    enemiesIds = UsableKinds(std::move(enemyKinds), level);
    if (currentLocationNumber >= tempMixEnemiesLocationStartIndex) {
        for (std::vector<int>& mixed : tempMixEnemies) mixed = UsableKinds(std::move(mixed), level);
    }
    onKillAllEnemies = std::move(onVictory);
    infinityEnemies = endless;
    LeftAllUnitsPower = StartAllUnitsPower = allUnitsPower;
    currentEnemiesPower = 0;
    availableUnitsIndex = 0;
    aliveUnits.clear();
    if (IsUnset(scales)) scales.UnitsPowerMultiplier = InGameManager::LevelConfig().UnitsPowerMultiplier;

    // An endless level, or a spawner that spends past its budget, buys enemies all the same.
    if (allUnitsPower <= 0 && stopSpawnByLeftPower && !infinityEnemies) {
        Log::Error("EnemySpawner.Initialization => level {} has the enemy budget {}, so no enemy is bought", level,
                   allUnitsPower);
    }
    if (enemiesIds.empty()) {
        Log::Error(
            "EnemySpawner.Initialization => level {} has no enemy that can come, so it is won once nobody is "
            "left",
            level);
    }
    StopRoutines();
    StartRoutine(TempSpawnCoro());
}

std::vector<int> EnemySpawner::UsableKinds(std::vector<int> kinds, int level) {
    std::erase_if(kinds, [level](int kind) {
        // Either would stall the battle: a kind that never comes, or one whose price never drains the budget.
        if (GetPrefab(kind) && EnemyPowerCalculator::CanPrice(kind)) return false;
        Log::Error("EnemySpawner.Initialization => level {} does not send enemy {}", level, kind);
        return true;
    });
    return kinds;
}

Routine EnemySpawner::TempSpawnCoro() {
    while (true) {
        co_await Seconds(aliveUnits.empty() ? EmptyFieldRestSeconds : RestSeconds);
        // The last real kill wins as a rule; this is for a level that had nothing to send.
        if (aliveUnits.empty() && IsSpawningOver()) {
            Win();
            co_return;
        }
        CheckAvailableIndexes();
        for (int tries = 0; tries < TriesPerBurst; ++tries) {
            co_await Seconds(SecondsBetweenTries);
            if (IsSpawningOver()) break;
            TrySpawn();
        }
    }
}

void EnemySpawner::Win() {
    if (const std::function<void()> onVictory = std::exchange(onKillAllEnemies, nullptr)) onVictory();
}

void EnemySpawner::TrySpawn() {
    const int enemyId = GetSpawnId();
    const float price = PriceOf(enemyId);
    const bool playerCanCope = PlayerPowerCalculator::CurrentDPS() > currentEnemiesPower + 0.5f * price;
    // A kind that costs nothing would flood the field without ever draining the budget.
    if (price <= 0 || !playerCanCope || !IsWorkNow || CountOf(aliveUnits) > MostEnemiesAlive) return;
    if (SpawnEnemy(enemyId, price)) LeftAllUnitsPower -= price;
}

float EnemySpawner::PriceOf(int enemyId) const {
    const auto listed = std::ranges::find(enemiesIds, enemyId);
    // A kind that is mixed in from another location is priced like the second.
    const float place = listed == enemiesIds.end() ? 1 : static_cast<float>(listed - enemiesIds.begin());
    return EnemyPowerCalculator::GetUnitPower(enemyId) * (1 + KindSurcharge * place * place);
}

bool EnemySpawner::IsSpawningOver() const {
    return enemiesIds.empty() || (stopSpawnByLeftPower && !infinityEnemies && LeftAllUnitsPower <= 0);
}

void EnemySpawner::CheckAvailableIndexes() {
    const int next = availableUnitsIndex + 1;
    if (!HasIndex(enemiesIds, next) || !HasIndex(unitIndexAvailableAllPowersLeftPercent, next)) return;
    if (LeftPowerShare() > OpeningShare) return;

    const float newestKindPower = EnemyPowerCalculator::GetUnitPower(enemiesIds[availableUnitsIndex]);
    const bool isOutgrown = PlayerPowerCalculator::CurrentDPS() > OutgrownFactor * newestKindPower;
    if (isOutgrown || LeftPowerShare() <= unitIndexAvailableAllPowersLeftPercent[next]) availableUnitsIndex = next;
}

int EnemySpawner::GetSpawnId() const {
    if (enemiesIds.empty()) return 0;
    std::vector<int> indices;
    for (int slot = 0; slot < CountOf(KindWeights); ++slot) indices.push_back(slot <= availableUnitsIndex ? slot : 0);
    const int index = GetRandomWeightedIndex(indices, KindWeights);

    const bool isMixed = currentLocationNumber >= tempMixEnemiesLocationStartIndex && HasIndex(tempMixEnemies, index) &&
                         !tempMixEnemies[index].empty();
    return isMixed ? Random::Pick(tempMixEnemies[index]) : enemiesIds.at(index);
}

int EnemySpawner::GetRandomWeightedIndex(const std::vector<int>& indices, const std::vector<float>& weights) {
    const float ticket = Random::Range(0.0f, std::accumulate(weights.begin(), weights.end(), 0.0f));
    float passed = 0;
    for (std::size_t slot = 0; slot + 1 < weights.size(); ++slot) {
        passed += weights[slot];
        if (ticket <= passed) return indices.at(slot);
    }
    return indices.at(weights.size() - 1);
}

bool EnemySpawner::SpawnEnemy(int enemyId, float unitPower) {
    const Ref<SpawnedUnit> unit = CreateUnit(enemyId);
    if (!unit) return false;
    unit->UnitPower = unitPower;
    currentEnemiesPower += unitPower;

    Health& health = *unit->health;
    OnSpawnNewEnemy.Raise(&health);
    unit->Activate(scales);
    SetProtected(health, true);
    DelayCallManager::DelayCall(
        &health, [&health] { SetProtected(health, false); }, ACTIVATION_TIME);
    return true;
}

void EnemySpawner::OnUnitDeath(Ref<SpawnedUnit> unit) {
    SetProtected(*unit->health, false);
    currentEnemiesPower -= unit->UnitPower;
    if (unit->health->IsTechnicDeath()) return;

    KilledUnitsSumPower += unit->UnitPower;
    OnEnemyDeath.Raise(unit->health);
    if (aliveUnits.empty() && IsSpawningOver()) Win();
}

}  // namespace brimhold
