/*
 * Connects the spawner's events to a registry of living enemies that is sorted again each second.
 * Initialization must run first, since it finds the spawner, hands it the level's budget and
 * subscribes the handlers. From then on spawns add entries, deaths remove them, casts add promised
 * damage, and the tick sorts the entries and sets the promises back to zero. OnFinishLevel takes
 * it down again.
 */
#include "battle/flow/enemies/EnemyManager.h"

#include "battle/flow/InGameManager.h"
#include "battle/flow/army/PlayerWall.h"
#include "battle/flow/enemies/EnemySpawner.h"
#include "battle/units/vitals/Health.h"
#include "core/FrameUpdateEvent.h"
#include "engine/scene/Scenes.h"

namespace brimhold {
namespace {

/// How near the first of a cluster the others stand.
constexpr float ClusterRadius = 1;

struct State {
    Ref<EnemySpawner> spawner;
    EnemyManager::Registry enemies;
    bool isAllEnemiesKilled = false;
};
PerRun<State> state;

// A snapshot taken before sorting, so that the comparisons work on fixed values.
struct Candidate {
    Ref<Health> health;
    Vec3 position;
    float hitPoints;
};

// Sorts by distance to the wall, then cuts the list into clusters and sorts each by health. Take
// enemies in one line at distances 5, 5.5 and 7 with 30, 10 and 1 hit points: the first two form a
// cluster and swap places, while the third stays last despite being the weakest.
void OrderForTargeting(std::vector<Candidate>& candidates, Vec3 wall) {
    std::ranges::stable_sort(candidates, {}, [&](const Candidate& enemy) { return Distance(enemy.position, wall); });
    for (auto first = candidates.begin(); first != candidates.end();) {
        const auto isOutside = [anchor = first->position](const Candidate& enemy) {
            return Distance(enemy.position, anchor) > ClusterRadius;
        };
        // Distance is measured from the cluster's first enemy, not from neighbour to neighbour, so
        // a long column cannot merge into one cluster.
        const auto next = std::find_if(first + 1, candidates.end(), isOutside);
        std::ranges::stable_sort(first, next, {}, &Candidate::hitPoints);
        first = next;
    }
}

}  // namespace

void EnemyManager::Initialization() {
    state->isAllEnemiesKilled = false;
    state->enemies.clear();

    const LevelConfig& level = InGameManager::LevelConfig();
    state->spawner = Scenes::Find<EnemySpawner>();
    state->spawner->Initialization(level.AvailableEnemies, level.AllUnitsPower, &OnKillAllEnemies,
                                   level.InfinityEnemies);

    // Adding uniquely keeps a second set-up from subscribing twice, which matters most for
    // OnFinishLevel, whose own subscription stays in place.
    InGameManager::OnFinishLevel.AddUnique(&OnFinishLevel);
    EnemySpawner::OnSpawnNewEnemy.AddUnique(&OnSpawnEnemy);
    EnemySpawner::OnEnemyDeath.AddUnique(&OnDeathEnemy);
    FrameUpdateEvent::OnSecondTick.AddUnique(&OrderEnemyByDistanceAndHealthAndResetDamage);
}

// The spawner's routine already runs from Initialization on, but it buys nothing until this call.
void EnemyManager::StartSpawn() {
    if (state->spawner) state->spawner->StartSpawn();
}

void EnemyManager::StopSpawn() {
    if (state->spawner) state->spawner->StopSpawn();
}

Ref<EnemySpawner> EnemyManager::Spawner() {
    return state->spawner;
}

Vec3 EnemyManager::GetSpawnerPosition() {
    return state->spawner ? state->spawner->transform->Position() : Vec3{};
}

float EnemyManager::KilledUnitsSumPower() {
    return state->spawner ? state->spawner->KilledUnitsSumPower : 0;
}

bool EnemyManager::IsAllEnemiesKilled() {
    return state->isAllEnemiesKilled;
}

void EnemyManager::SetIsAllEnemiesKilled(bool value) {
    state->isAllEnemiesKilled = value;
}

EnemyManager::Registry& EnemyManager::GetTargetsForAttack() {
    return state->enemies;
}

void EnemyManager::AddPredictableDamage(Ref<Health> health, float damage) {
    // Find is used rather than indexing, which would put an enemy that has already died back into
    // the registry.
    if (float* const promised = state->enemies.Find(health)) *promised += damage;
}

void EnemyManager::OrderEnemyByDistanceAndHealthAndResetDamage() {
    const Ref<PlayerWall> wall = InGameManager::PlayerWall();
    if (!wall) return;

    std::vector<Candidate> candidates;
    for (const auto& [health, promised] : state->enemies) {
        // An empty reference is left out here and so drops out of the registry in the refill
        // below.
        if (health) candidates.push_back({health, health->transform->Position(), health->CurrentHealth()});
    }
    OrderForTargeting(candidates, wall->transform->Position());

    // The registry takes its order from insertion, so it is emptied and refilled instead of being
    // updated in place.
    state->enemies.clear();
    for (const Candidate& candidate : candidates) state->enemies[candidate.health] = 0;
}

void EnemyManager::OnSpawnEnemy(Ref<Health> health) {
    state->enemies[health] = 0;
}

void EnemyManager::OnDeathEnemy(Ref<Health> health) {
    state->enemies.erase(health);
}

void EnemyManager::OnKillAllEnemies() {
    // Set before the battle is told, so that whatever reacts to the victory already reads true.
    state->isAllEnemiesKilled = true;
    InGameManager::OnKillAllEnemies();
}

void EnemyManager::OnFinishLevel() {
    StopSpawn();
    if (state->spawner) state->spawner->KillAll();
    // Cleared after the killing, so that no entry is left over from it.
    state->enemies.clear();

    EnemySpawner::OnSpawnNewEnemy.Remove(&OnSpawnEnemy);
    EnemySpawner::OnEnemyDeath.Remove(&OnDeathEnemy);
    FrameUpdateEvent::OnSecondTick.Remove(&OrderEnemyByDistanceAndHealthAndResetDamage);
}

}  // namespace brimhold
