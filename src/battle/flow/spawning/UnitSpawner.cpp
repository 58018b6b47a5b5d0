/*
 * Makes units from their templates, places them on a spawn line and keeps the list of those alive.
 * `CreateUnit` subscribes to each unit's death; the handler unsubscribes, takes the unit off the
 * list and then calls `OnUnitDeath`. `KillAll` relies on the same handler to empty the list.
 */
#include "battle/flow/spawning/UnitSpawner.h"

#include "battle/units/combat/SpawnedUnit.h"
#include "battle/units/vitals/Health.h"
#include "data/entities/EntitiesDataManager.h"
#include "data/pool/PrefabData.h"
#include "data/pool/PrefabsManager.h"

namespace brimhold {

Ref<PrefabComponent> UnitSpawner::GetPrefab(int unitId) {
    const Ref<PrefabComponent> prefab = EntitiesDataManager::GetComponent<PrefabData>(unitId).PrefabComponent;
    // `CreateUnit` uses the instance's `SpawnedUnit` without a check, so a template that lacks one
    // is refused here.
    if (prefab && prefab->object->Get<SpawnedUnit>()) return prefab;
    Log::Error("Unit {} has no template with a SpawnedUnit", unitId);
    return {};
}

void UnitSpawner::KillAll() {
    // Each death shortens the list.
    for (const Ref<SpawnedUnit>& unit : std::vector(aliveUnits)) unit->health->TechnicDeath();
}

Ref<SpawnedUnit> UnitSpawner::CreateUnit(int unitId) {
    const Ref<PrefabComponent> prefab = GetPrefab(unitId);
    if (!prefab) return {};

    const Ref<SpawnedUnit> unit = PrefabsManager::Instantiate(prefab, container)->object->Get<SpawnedUnit>();
    aliveUnits.push_back(unit);
    unit->health->OnDeath.Add(this, &UnitSpawner::OnDeath);

    const Vec3 line = transform->Position();
    // Only y and z come from the spawner; x is drawn around the world's 0.
    unit->transform->SetPosition({Random::Range(-horizontalSpawnLine, horizontalSpawnLine), line.y, line.z});
    unit->transform->SetRotation(transform->Rotation());
    return unit;
}

void UnitSpawner::OnDeath(Ref<Health> health) {
    // `CreateUnit` subscribes each time, so an instance that is used again must not keep its old
    // subscription.
    health->OnDeath.Remove(this, &UnitSpawner::OnDeath);
    const Ref<SpawnedUnit> unit = health->object->Get<SpawnedUnit>();
    if (RemoveFirst(aliveUnits, unit)) OnUnitDeath(unit);
}

}  // namespace brimhold
