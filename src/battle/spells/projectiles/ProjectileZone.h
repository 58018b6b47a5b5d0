#pragma once

#include "battle/spells/views/SpellCarrier.h"

namespace brimhold {

class SpellZone;

/// Something thrown in an arc onto a zone, which it sets to work when it lands.
class ProjectileZone : public SpellCarrier {
public:
    void FlyToTarget(Ref<SpellZone> zone, float projectileSpeed);

private:
    void OnUpdate() override;
    void ResetPrefab() override { zone = {}; }
    void Land();

    /// How far the top of the arc is above the straight line.
    float height = 5;

    PooledRef<SpellZone> zone;
    Vec3 initialPosition;
    Vec3 targetPosition;
    float duration = 0;
    float currentDuration = 0;

    ENGINE_COMPONENT(ProjectileZone, SpellCarrier, (height))
};

}  // namespace brimhold
