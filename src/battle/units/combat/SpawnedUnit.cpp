/*
 * Takes a pooled unit through its lives. Creation leaves it dead with its agent off; Activate
 * applies the tile's multipliers, switches the unit on, revives it and only then announces it.
 * Death turns the agent off again and, unless it is a technical one, hands the object back after a
 * delay.
 */
#include "battle/units/combat/SpawnedUnit.h"

#include "battle/units/combat/BattleUnitBase.h"
#include "battle/units/movement/AfterBattleBehaviourGoToStartPosition.h"
#include "battle/units/movement/NavMeshMove.h"
#include "battle/units/stats/CharacteristicsPowerMultiplier.h"
#include "battle/units/vitals/Health.h"
#include "data/pool/PrefabsManager.h"
#include "data/records/UnitRecords.h"

namespace brimhold {
namespace {

constexpr float CorpseTime = 1;

}  // namespace

ENGINE_REGISTER(SpawnedUnit)
ENGINE_OPERATIONS(SpawnedUnit, OnStartSpawn)

void SpawnedUnit::OnCreate() {
    if (!unitBase) unitBase = object->Get<BattleUnitBase>();
    if (!afterBattleBehaviour) afterBattleBehaviour = object->Get<AfterBattleBehaviourGoToStartPosition>();
    health = object->Get<Health>();
    // Marked dead before OnDeath is listened to, so nothing raised here can send the unit back to
    // the pool.
    health->SetDeathState(true);
    if (const auto move = object->Get<NavMeshMove>()) move->DisableAgent();
    health->OnDeath.Add(this, &SpawnedUnit::OnDeath);
    health->DieWhenParked();
}

void SpawnedUnit::Activate(const TileDataComponent& tile) {
    const auto multiplier = CharacteristicsPowerMultiplier::Of(object);
    multiplier->Multiplier = tile.UnitsPowerMultiplier;
    multiplier->ZoneNetWorthMultiplier = tile.ZoneNetWorthMultiplier;
    multiplier->UnitZoneResourceCapacityMultiplier = tile.ResourceCapacityMultiplier;
    multiplier->ApplyMultiplier();
    // The spawner has placed the unit by now, and a pooled unit must not walk back to where its last life began.
    if (afterBattleBehaviour) afterBattleBehaviour->UpdateStartPosition();

    object->SetActive(true);
    if (const auto move = object->Get<NavMeshMove>()) move->EnableAgent();
    unitBase->SetState(BattleUnitState::Idle);
    health->Revive();
    // Comes after the multipliers and the revival, so health is restored to a living unit with the
    // tile's strength applied.
    health->RestoreHealth();

    OnActivateEvent.Raise(this);
    OnActivateSceneEvent.Raise();
}

void SpawnedUnit::OnDeath() {
    if (const auto move = object->Get<NavMeshMove>()) move->DisableAgent();
    if (!health->IsTechnicDeath()) PrefabsManager::Destroy(object, CorpseTime);
}

}  // namespace brimhold
