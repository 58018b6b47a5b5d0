#pragma once

#include <functional>
#include <vector>

#include "battle/flow/spawning/UnitSpawner.h"
#include "data/records/UnitRecords.h"

namespace brimhold {

/// Buys enemies out of the level's budget, as fast as the player can kill them: the stronger the player, the more come
/// at once. Dearer kinds join as the budget drains. The level is won when it is spent and the last enemy is dead.
class EnemySpawner : public UnitSpawner {
public:
    /// Seconds for which a new enemy can be neither hurt nor targeted, while it walks into view.
    static constexpr float ACTIVATION_TIME = 3;

    static inline StaticEvent<Ref<Health>> OnSpawnNewEnemy;
    /// Real deaths only.
    static inline StaticEvent<Ref<Health>> OnEnemyDeath;

    bool IsWorkNow = false;
    /// The last purchase may take it below 0.
    float LeftAllUnitsPower = 0;
    float StartAllUnitsPower = 0;
    /// The prices of the enemies that were really killed.
    float KilledUnitsSumPower = 0;

    void Initialization(std::vector<int> enemyKinds, float allUnitsPower, std::function<void()> onVictory,
                        bool endless);
    void StartSpawn() { IsWorkNow = true; }
    void StopSpawn() { IsWorkNow = false; }

    const std::vector<Ref<SpawnedUnit>>& SpawnedEnemies() const { return aliveUnits; }
    /// 1 at the start, and below 0 once overspent.
    float LeftPowerShare() const { return StartAllUnitsPower > 0 ? LeftAllUnitsPower / StartAllUnitsPower : 0; }

    /// Spawns one outside the budget; false when the entity has no fit template.
    bool SpawnEnemy(int enemyId, float unitPower);
    /// Draws a kind from those unlocked so far; 0 when the level has none.
    int GetSpawnId() const;
    /// Unlocks the next kind when its time has come.
    void CheckAvailableIndexes();
    /// One of `indices`, each as likely as its weight.
    static int GetRandomWeightedIndex(const std::vector<int>& indices, const std::vector<float>& weights);

private:
    void OnUnitDeath(Ref<SpawnedUnit> unit) override;

    /// Leaves out, and logs, the kinds that cannot be spawned or priced.
    static std::vector<int> UsableKinds(std::vector<int> kinds, int level);
    Routine TempSpawnCoro();
    void TrySpawn();
    float PriceOf(int enemyId) const;
    /// The budget is spent, or there is nothing to buy with it.
    bool IsSpawningOver() const;
    /// Once a set-up.
    void Win();

    /// Without it, spawning goes on past the budget and the level cannot be won.
    bool stopSpawnByLeftPower = false;
    /// Left at zero, it takes the level's multiplier.
    TileDataComponent scales;
    /// The share of the budget left at which each kind unlocks at the latest.
    std::vector<float> unitIndexAvailableAllPowersLeftPercent{1, 0.7f, 0.5f};
    /// From this location number on, each kind is drawn from its list in `tempMixEnemies`.
    int tempMixEnemiesLocationStartIndex = 4;
    std::vector<std::vector<int>> tempMixEnemies{{306, 2133, 2137}, {314, 2134, 2138}, {315, 2135, 2139}};

    std::vector<int> enemiesIds;
    int currentLocationNumber = 0;
    int availableUnitsIndex = 0;
    float currentEnemiesPower = 0;
    bool infinityEnemies = false;
    std::function<void()> onKillAllEnemies;

    ENGINE_COMPONENT(EnemySpawner, UnitSpawner,
                     (stopSpawnByLeftPower, scales, unitIndexAvailableAllPowersLeftPercent,
                      tempMixEnemiesLocationStartIndex, tempMixEnemies))
};

}  // namespace brimhold
