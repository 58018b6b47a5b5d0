/*
 * Throws a physics arrow once and ends it in one of two ways. FlyToTarget sets the velocity and
 * starts a timer for a miss; OnUpdate then turns the arrow along its path and calls HitTarget once
 * it is less than one unit from the target. A hit and a miss both finish in OnHitArrow, which
 * hides and freezes the arrow and destroys it a second later.
 */
#include "battle/units/arrows/Arrow.h"

#include "battle/units/arrows/CustomGravity.h"
#include "battle/units/vitals/Health.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "services/sound/SoundManager.h"

namespace brimhold {
namespace {

constexpr float LaunchAngle = 25;
constexpr float HitDistance = 1;
/// An arrow that has not arrived at this pace has missed.
constexpr float SlowestSpeed = 6;
constexpr float SpentTime = 1;
constexpr float SoundVolume = 0.6f;

}  // namespace

ENGINE_REGISTER(Arrow)

Vec3 Arrow::CalcBallisticVelocityVector(Vec3 from, Vec3 to, float angle, float gravityScale) {
    const Vec3 offset = to - from;
    const float distance = Length(offset);
    const float radians = angle * DegreesToRadians;
    const float slope = std::tan(radians);
    const float gravity = Length(Physics::Gravity()) * gravityScale;
    // For a level target 10 units away, an angle of 25 degrees and a net gravity of 10, this is
    // the root of 10 * 10 / sin 50, about 11.4 units a second.
    const float speed = std::sqrt(gravity * (distance + offset.y / slope) / std::sin(2 * radians));
    // A target too far below makes the root negative and the speed NaN; 1 is used then. At 25
    // degrees that happens when the drop exceeds about 0.47 of the distance.
    return Normalized({offset.x, distance * slope, offset.z}) * (std::isnan(speed) ? 1 : speed);
}

float Arrow::FlyToTarget(Ref<Health> newTarget, float newDamage, Ref<SceneObject> shooter) {
    SoundManager::PlayVariedSound("BowFire", {.volume = SoundVolume});
    target = newTarget;
    damage = newDamage;
    source = shooter;

    const Vec3 from = transform->Position();
    const Vec3 to = target->transform->Position();
    rb->velocity =
        CalcBallisticVelocityVector(from, to + Axis::Up, LaunchAngle, object->Get<CustomGravity>()->gravityScale);

    const float time = Distance(from, to) / SlowestSpeed;
    hitDelay = CallAfter(time, [this] { OnHitArrow(); });
    isFlyNow = true;
    return time;
}

void Arrow::OnUpdate() {
    if (!isFlyNow) return;
    transform->LookAt(transform->Position() + rb->velocity);
    if (!target || Distance(transform->Position(), target->transform->Position()) >= HitDistance) return;
    isFlyNow = false;
    HitTarget();
}

void Arrow::HitTarget() {
    // The timer is left running here, so an arrow that reaches a dead target flies on until it
    // counts as a miss.
    if (target->IsDeath()) return;
    // Otherwise the timer could end the arrow a second time before it is destroyed.
    hitDelay.Stop();
    OnHitArrow();
    target->ChangeHealth(-damage, source, DamageType::Physic);
    SoundManager::PlayVariedSound("SwordHit", {.volume = SoundVolume});
}

void Arrow::OnHitArrow() {
    view->SetActive(false);
    rb->isKinematic = true;
    isFlyNow = false;
    Destroy(object, SpentTime);
}

}  // namespace brimhold
