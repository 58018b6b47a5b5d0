#include "battle/spells/projectiles/ProjectileZone.h"

#include "battle/spells/zones/SpellZone.h"
#include "battle/units/movement/Arc.h"

namespace brimhold {

ENGINE_REGISTER(ProjectileZone)

namespace {

/// A throw takes this share of the time of a straight shot at the same speed.
constexpr float FlightTimeShare = 0.5f;

}  // namespace

void ProjectileZone::FlyToTarget(Ref<SpellZone> target, float projectileSpeed) {
    zone = target;
    initialPosition = transform->Position();
    targetPosition = target->transform->Position();
    duration = Distance(initialPosition, targetPosition) * FlightTimeShare / projectileSpeed;
    currentDuration = 0;
}

void ProjectileZone::OnUpdate() {
    if (!zone.IsSet()) return;
    currentDuration += Time::Delta();
    if (currentDuration >= duration) return Land();
    transform->SetPosition(PointOnArc(initialPosition, targetPosition, height, currentDuration / duration));
}

void ProjectileZone::Land() {
    // It leaves first, because the blast may end the battle.
    const PooledRef<SpellZone> landedOn = zone;
    CheckSpellEffectDestroy();
    ReturnToPool();
    if (landedOn) landedOn->ActivateZone(false);
}

}  // namespace brimhold
