#pragma once

#include "core/Prelude.h"

namespace brimhold {

class EnemySpawner;
class Health;

/// Ties the level's enemy spawner to the battle, and keeps the living enemies in the order in which buildings aim at
/// them: nearest to the wall first, and the weakest of a cluster before its neighbours.
class EnemyManager {
public:
    /// For each living enemy, the damage that casts have promised it since the last reordering.
    using Registry = OrderedMap<Ref<Health>, float>;

    static void Initialization();
    static void StartSpawn();
    static void StopSpawn();

    /// Empty between battles.
    static Ref<EnemySpawner> Spawner();
    // Both are zero without a spawner.
    static Vec3 GetSpawnerPosition();
    static float KilledUnitsSumPower();

    static bool IsAllEnemiesKilled();
    static void SetIsAllEnemiesKilled(bool value);

    /// The one registry of the run. A kill removes its entry, so do not walk it across a cast.
    static Registry& GetTargetsForAttack();
    /// Ignores an enemy that is not registered.
    static void AddPredictableDamage(Ref<Health> health, float damage);
    /// Runs every second of a battle.
    static void OrderEnemyByDistanceAndHealthAndResetDamage();

private:
    static void OnSpawnEnemy(Ref<Health> health);
    static void OnDeathEnemy(Ref<Health> health);
    static void OnKillAllEnemies();
    static void OnFinishLevel();
};

}  // namespace brimhold
