/*
 * Answers two separate questions about surroundings. A query runs a fresh overlap sphere, turns
 * each hit into a collider and health pair, filters the pairs and sorts them; it needs no collider
 * of its own and does not touch the stored list. The contact list depends on the object's
 * collider: enter and exit events fill and shrink it, and deactivating empties it. Both sides
 * share `radius`, which `SetDistance` keeps in step with the sphere.
 */
#include "battle/units/targeting/TriggerHolder.h"

#include <tuple>

#include "battle/spells/effects/EffectReceiver.h"
#include "battle/units/combat/BattleUnitBase.h"
#include "battle/units/vitals/Health.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace brimhold {
namespace {

/// Long enough for a fixed step to find the contacts.
constexpr float TriggerTime = 0.05f;

/// Lower comes first. What the query does not order by is the same for all.
std::tuple<bool, float, float> RankOf(const TargetPair& target, const TargetQuery& query, Vec3 origin) {
    // Tuples compare from left to right, and false sorts before true, so fighters lead, then the
    // lower health share, then the nearer. With all three orders on, an idle unit at 10% still
    // follows a fighting one at 90%. A criterion that is off yields the same value for all and so
    // decides nothing. The check on the maximum avoids a division by zero.
    const Health& health = *target.health;
    const bool isIdle = query.orderByInBattleCondition && !BattleUnitBase::IsInBattle(health.object);
    const bool weighsHealth = query.orderByHealthPercent && health.MaxHealth() > 0;
    return {isIdle, weighsHealth ? health.CurrentHealth() / health.MaxHealth() : 0,
            query.orderByDistance ? Distance(target.collider->transform->Position(), origin) : 0};
}

}  // namespace

ENGINE_REGISTER(TriggerHolder)

void TriggerHolder::OnCreate() {
    col = object->Get<Collider>();
    if (!col) return;
    col->OnEnter.Add(this, &TriggerHolder::OnTriggerEnter);
    col->OnStay.Add(this, [this](Ref<Collider> other) { OnTriggerStayAction.Raise(other); });
    col->OnExit.Add(this, &TriggerHolder::OnTriggerExit);
}

std::vector<TargetPair> TriggerHolder::GetTriggersHealths(const TargetQuery& query) const {
    const Vec3 origin = transform->Position();
    const float reach = query.customRadius == 0 ? radius : query.customRadius;

    std::vector<TargetPair> found;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(origin, reach, LayerMask)) {
        const TargetPair target{collider, EffectReceiver::HolderOf(collider)};
        if (Accepts(query, target)) found.push_back(target);
    }
    // Stable, so targets of equal rank keep the order in which the overlap returned them.
    std::ranges::stable_sort(found, {}, [&](const TargetPair& target) { return RankOf(target, query, origin); });
    return found;
}

bool TriggerHolder::Accepts(const TargetQuery& query, const TargetPair& target) const {
    if (!target.health || target.health->IsDeath() || target.health == query.ignoredHealth) return false;

    const Vec3 position = target.collider->transform->Position();
    const Vec3 offset = position - transform->Position();
    if (Length(offset) < query.startFromRadius) return false;
    // `angle` is the full opening, so half of it counts to each side: 90 accepts directions less
    // than 45 degrees off `forward`, and exactly 45 is already outside.
    if (query.zoneType == TriggerZoneType::Cone && AngleBetween(query.forward, Normalized(offset)) >= query.angle / 2) {
        return false;
    }
    return !(query.checkWalls && IsBehindWall(position));
}

bool TriggerHolder::IsBehindWall(Vec3 position) const {
    const Vec3 origin = transform->Position();
    // Aims one unit above the target's position. The ray is as long as this line, so a wall behind
    // the target does not hide it.
    const Vec3 sight = position + Axis::Up - origin;
    return Physics::CastRay(origin, sight, Length(sight), WallsLayerMask).has_value();
}

void TriggerHolder::SetDistance(float distance) {
    radius = distance;
    // A collider of another shape keeps its size; queries use the new radius either way.
    if (const auto sphere = col.As<SphereCollider>()) sphere->radius = distance;
}

void TriggerHolder::Activate() {
    if (col) col->SetEnabled(true);
}

void TriggerHolder::Activate(std::function<void(const Colliders&)> onComplete) {
    Activate();
    CallAfter(TriggerTime, [this, onComplete = std::move(onComplete)] {
        // The callback receives a reference to the live list, which `Deactivate` empties right
        // afterwards, so it must copy whatever it wants to keep.
        if (onComplete) onComplete(triggers);
        Deactivate();
    });
}

void TriggerHolder::Deactivate() {
    if (col) col->SetEnabled(false);
    triggers.clear();
}

void TriggerHolder::OnTriggerEnter(Ref<Collider> other) {
    if (!onlyActions) AddUnique(triggers, other);
    OnTriggerEnterAction.Raise(other);
}

void TriggerHolder::OnTriggerExit(Ref<Collider> other) {
    RemoveFirst(triggers, other);
    OnTriggerExitAction.Raise(other);
}

}  // namespace brimhold
