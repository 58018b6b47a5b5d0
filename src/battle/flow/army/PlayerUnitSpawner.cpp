/*
 * Creates the player's units one at a time and prepares each in a fixed order: card boosts and
 * modificators, activation, power rating, upgrade boost, and last the event that announces it.
 * Initialization clears what an earlier battle left and starts the check that runs every second on
 * units near the enemy line. OnFinishLevel stops that check and kills the units that remain.
 */
#include "battle/flow/army/PlayerUnitSpawner.h"

#include "battle/flow/InGameManager.h"
#include "battle/flow/army/PlayerPowerCalculator.h"
#include "battle/flow/cards/CardsUnitModificators.h"
#include "battle/flow/enemies/EnemyManager.h"
#include "battle/spells/modificators/Modificators.h"
#include "battle/units/combat/SpawnedUnit.h"
#include "battle/units/stats/Characteristics.h"
#include "battle/units/vitals/Health.h"
#include "core/FrameUpdateEvent.h"
#include "data/records/UnitRecords.h"
#include "services/sound/SoundManager.h"

namespace brimhold {
namespace {

constexpr float SecondsBetweenUnits = 0.3f;
constexpr TileDataComponent Unscaled{.UnitsPowerMultiplier = 1};
/// The share of a slot's upgrade power that its units get, in health and in power alike.
constexpr float UpgradeShare = 0.5f;
/// How near the enemy line a unit may come.
constexpr float LeavingDistance = 2;

}  // namespace

ENGINE_REGISTER(PlayerUnitSpawner)

void PlayerUnitSpawner::Initialization() {
    aliveUnits.clear();
    CardsUnitBoosts = {};
    cachedBuildingBoost.clear();
    // AddUnique keeps a repeated Initialization from subscribing the same handler twice.
    InGameManager::OnFinishLevel.AddUnique(this, &PlayerUnitSpawner::OnFinishLevel);
    FrameUpdateEvent::OnSecondTick.AddUnique(this, &PlayerUnitSpawner::CheckUnitsPosition);
}

void PlayerUnitSpawner::SpawnUnits(int unitId, int count, const SourceData& sourceData) {
    if (const std::string* sound = tempsSpawnSounds.Find(unitId)) SoundManager::PlaySound(*sound);
    StartRoutine(SpawnUnitsCoro(unitId, count, sourceData));
}

// The source data is taken by value because the coroutine lives on after the caller's reference
// may have gone.
Routine PlayerUnitSpawner::SpawnUnitsCoro(int unitId, int count, SourceData sourceData) {
    // The battle is checked again after each pause, so a batch cut short by its end spawns nothing
    // more. A count of 3 spawns at 0, 0.3 and 0.6 seconds.
    for (int spawned = 0; spawned < count && InGameManager::IsGameNow(); ++spawned) {
        SpawnUnit(unitId, sourceData);
        co_await Seconds(SecondsBetweenUnits);
    }
}

void PlayerUnitSpawner::SpawnUnit(int unitId, const SourceData& sourceData) {
    const Ref<SpawnedUnit> unit = CreateUnit(unitId);
    // Without a unit there is nothing to boost, and no event is raised.
    if (!unit) return;

    const Ref<Health> health = unit->health;
    CardsUnitBoosts.ApplyBoosts(health, sourceData.SourceId);
    if (const auto modificators = unit->object->Get<Modificators>()) {
        InGameManager::CardsModificators().ApplyModificators(modificators, sourceData.SourceId);
    }
    unit->Activate(Unscaled);
    // Rated without the upgrades that the player has paid for, so that they do not draw more enemies.
    unit->UnitPower = PlayerPowerCalculator::GetUnitPower(health);
    AddBuildingUpgradeBoost(health, unitId, sourceData);
    OnSpawnUnit.Raise(health);
}

void PlayerUnitSpawner::AddBuildingUpgradeBoost(Ref<Health> unitHealth, int unitId, const SourceData& sourceData) {
    if (!cachedBuildingBoost.contains(unitId)) {
        // An AdditionalPower of 40 gives 20 here, for both health and power. The cache is keyed by
        // unit id alone, so later source data for the same kind is not read until Initialization
        // clears it.
        const float percent = UpgradeShare * sourceData.AdditionalPower;
        cachedBuildingBoost[unitId] = {{CharacteristicIds::MaxHealth, 0, percent},
                                       {CharacteristicIds::Power, 0, percent}};
    }
    unitHealth->Characteristics()->SetBoost(BUILDING_UPGRADE_BOOST, cachedBuildingBoost[unitId]);
}

void PlayerUnitSpawner::RemoBuildingUpgradeBoost(Ref<Health> unitHealth) {
    const Ref<Characteristics> characteristics = unitHealth->Characteristics();
    // A unit that never got the boost passes through unchanged.
    if (characteristics->IsContainsBoost(BUILDING_UPGRADE_BOOST)) characteristics->RemoveBoost(BUILDING_UPGRADE_BOOST);
}

void PlayerUnitSpawner::OnUnitDeath(Ref<SpawnedUnit> unit) {
    if (const auto modificators = unit->object->Get<Modificators>()) modificators->ResetModificators();
    RemoBuildingUpgradeBoost(unit->health);
}

void PlayerUnitSpawner::CheckUnitsPosition() {
    const float farthest = EnemyManager::GetSpawnerPosition().z - LeavingDistance;
    // The loop walks a copy, so a death that changes aliveUnits cannot invalidate it. With the
    // spawner at z 30 the limit is 28, and a unit exactly there stays.
    for (const Ref<SpawnedUnit>& unit : std::vector(aliveUnits)) {
        if (unit->transform->Position().z > farthest) unit->health->TechnicDeath();
    }
}

void PlayerUnitSpawner::OnFinishLevel() {
    FrameUpdateEvent::OnSecondTick.Remove(this, &PlayerUnitSpawner::CheckUnitsPosition);
    KillAll();
}

}  // namespace brimhold
