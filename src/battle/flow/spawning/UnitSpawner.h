#pragma once

#include <vector>

#include "core/Prelude.h"

namespace brimhold {

class Health;
class PrefabComponent;
class SpawnedUnit;

/// What both sides' spawners do: put pooled units on a line across the lane, and keep the list of those alive.
class UnitSpawner : public Component {
public:
    /// The template of a unit entity; empty, and logged, when it has none.
    static Ref<PrefabComponent> GetPrefab(int unitId);

    /// Gives every unit a technical death.
    void KillAll();

protected:
    /// A dormant unit somewhere on the line, already listed as alive. Empty when the entity has no fit template.
    Ref<SpawnedUnit> CreateUnit(int unitId);
    /// After a real or a technical death. The unit is off the list by then.
    virtual void OnUnitDeath(Ref<SpawnedUnit> unit) = 0;

    /// In the order of spawning.
    std::vector<Ref<SpawnedUnit>> aliveUnits;

private:
    void OnDeath(Ref<Health> health);

    /// Half the line's length.
    float horizontalSpawnLine = 3.5f;
    /// The parent of the units.
    Ref<Transform> container;

    ENGINE_COMPONENT(UnitSpawner, Component, (horizontalSpawnLine, container))
};

}  // namespace brimhold
