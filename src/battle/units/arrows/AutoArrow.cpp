/*
 * Moves an arrow along an arc by elapsed time instead of physics. FlyToTarget subscribes to the
 * deaths of target and shooter and fixes the duration; OnUpdate follows the target's current
 * position until that time is up, then HitTarget applies the attack. Each way out passes through
 * EndFlight, which removes the subscriptions so that a pooled arrow carries none into its next
 * flight.
 */
#include "battle/units/arrows/AutoArrow.h"

#include "battle/units/movement/Arc.h"
#include "battle/units/vitals/Health.h"
#include "data/pool/PrefabsManager.h"

namespace brimhold {
namespace {

constexpr float Speed = 20;
constexpr Vec3 AimOffset = Axis::Up;
/// Lets the trail fade before the arrow goes back to the pool.
constexpr float SpentTime = 1;

}  // namespace

ENGINE_REGISTER(AutoArrow)

void AutoArrow::FlyToTarget(Ref<Health> newTarget, const AutoAttack& newAttack, const SourceData& attackSourceData) {
    target = newTarget;
    attack = newAttack;
    source = attackSourceData;
    if (!target || target->IsDeath()) {
        DestroyArrow();
        return;
    }
    for (const Ref<Health>& party : {target, source.SourceHealth}) {
        if (party) party->OnDeath.Add(this, &AutoArrow::DestroyArrow);
    }

    initialPosition = transform->Position();
    duration = Distance(initialPosition, target->transform->Position()) / Speed;
    currentDuration = 0;
    isWork = true;
    view->SetActive(true);
}

void AutoArrow::OnUpdate() {
    if (!isWork) return;
    if (!target || target->IsDeath()) {
        DestroyArrow();
        return;
    }
    currentDuration += Time::Delta();
    // Checked before the division below, so a launch from the target's own position, with a
    // duration of 0, hits on the first update.
    if (currentDuration >= duration) {
        HitTarget();
        return;
    }
    const Vec3 aim = target->transform->Position() + AimOffset;
    const Vec3 next = PointOnArc(initialPosition, aim, height, currentDuration / duration);
    // Turned before it moves, while the next point still lies ahead of it.
    transform->LookAt(next);
    transform->SetPosition(next);
}

void AutoArrow::HitTarget() {
    // The flight ends before the attack lands: a killing hit would otherwise raise OnDeath and
    // return the arrow to the pool at once.
    EndFlight();
    view->SetActive(false);
    attack.Hit(target, source);
    CallAfter(SpentTime, [this] { DestroyArrow(); });
}

void AutoArrow::DestroyArrow() {
    EndFlight();
    PrefabsManager::Destroy(object);
}

void AutoArrow::EndFlight() {
    // Makes repeated calls harmless, as when OnDisable follows DestroyArrow.
    if (!std::exchange(isWork, false)) return;
    for (const Ref<Health>& party : {target, source.SourceHealth}) {
        if (party) party->OnDeath.Remove(this, &AutoArrow::DestroyArrow);
    }
}

}  // namespace brimhold
