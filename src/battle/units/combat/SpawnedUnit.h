#pragma once

#include "core/Prelude.h"

namespace brimhold {

class AfterBattleBehaviourGoToStartPosition;
class BattleUnitBase;
class Health;
struct TileDataComponent;

/// A pooled unit of a spawner. It is dormant until activated, and goes back to the pool once its death has been seen.
/// After a technical death it stays where it stands.
class SpawnedUnit : public Component {
public:
    Event<Ref<SpawnedUnit>> OnActivateEvent;
    SceneEvent<> OnActivateSceneEvent;
    SceneEvent<> OnStartSpawnSceneEvent;

    Ref<Health> health;
    Ref<BattleUnitBase> unitBase;
    Ref<AfterBattleBehaviourGoToStartPosition> afterBattleBehaviour;
    /// What its spawner reckons it is worth.
    float UnitPower = 0;

    /// Begins a life, where the unit stands and as strong as the tile makes it.
    void Activate(const TileDataComponent& tile);
    void OnStartSpawn() { OnStartSpawnSceneEvent.Raise(); }

private:
    void OnCreate() override;
    void OnDeath();

    ENGINE_COMPONENT(SpawnedUnit, Component,
                     (unitBase, afterBattleBehaviour, OnActivateSceneEvent, OnStartSpawnSceneEvent))
};

}  // namespace brimhold
