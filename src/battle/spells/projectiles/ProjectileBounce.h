#pragma once

#include <vector>

#include "battle/spells/projectiles/Projectile.h"

namespace brimhold {

/// Drives a chain of homing projectiles, each from the unit just hit to the nearest one not hit yet. It follows the hop
/// in flight, so that its search starts where that hop ends.
class ProjectileBounce : public SpellCarrier {
public:
    /// Starts a chain at the first target.
    void Initialization(const SpellRelease& release);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ResetPrefab() override;

    void Launch(const TargetPair& next);
    void OnHitTarget(Ref<Collider> collider);
    void OnTargetDeath(Ref<Health> health);
    void NextTarget();
    void EndHop();

    Ref<PrefabComponent> projectilePrefab;
    Ref<TriggerHolder> triggerHolder;

    int spellId = 0;
    SourceData sourceData;
    SpellData spellData;
    float startHeight = 0;
    /// The hops that have counted so far, the one in flight included.
    int bounceCount = 0;
    std::vector<Ref<Collider>> hittedTargets;
    TargetPair target;
    PooledRef<Projectile> currentProjectile;

    ENGINE_COMPONENT(ProjectileBounce, SpellCarrier, (projectilePrefab))
};

}  // namespace brimhold
