/*
 * Flies one spell through the scene and delivers its hits. Fire takes a projectile at the start
 * point and Initialization arms it; from then on OnUpdate moves it each frame, while contacts and
 * the target's death arrive as callbacks. `isWork` gates updates and contacts, so neither acts
 * between flights. A flight ends in ReturnToPool, directly or through FadeOut, and ResetPrefab
 * drops the target's listener and clears the shot.
 */
#include "battle/spells/projectiles/Projectile.h"

#include "battle/spells/casting/SpellCaster.h"
#include "battle/spells/effects/EffectReceiver.h"
#include "battle/spells/records/ProjectilesData.h"
#include "battle/spells/records/SpellDataExtensions.h"
#include "battle/units/movement/Turning.h"
#include "battle/units/targeting/TriggerHolder.h"
#include "battle/units/vitals/Health.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"

namespace brimhold {

ENGINE_REGISTER(Projectile)

namespace {

constexpr float VisibleCheckPeriod = 2;
/// How far beyond the sides of the viewport still counts as on screen.
constexpr float SideMargin = 0.005f;
constexpr float HomingAimHeight = 1;
constexpr int LeastSwerve = 10;
constexpr int SwerveBound = 100;

float RandomSwerve() {
    const auto degrees = static_cast<float>(Random::Range(LeastSwerve, SwerveBound));
    return Random::Range(0, 2) == 0 ? degrees : -degrees;
}

}  // namespace

void Projectile::Fire(const SpellRelease& release, Shot shot) {
    // Placed at the start point right away, because Initialization aims from where the object
    // stands.
    auto& projectile = Take<Projectile>(ProjectilesData::Get().SingleProjectile, release.StartPoint());
    projectile.Initialization(release.spellId, release.source, release.spell, StartHeight(release),
                              release.spell.ProjectileLifeTime, std::move(shot));
}

// A start point at 3.5 and a source standing at 2 give 1.5. Without a source the height is
// measured from 0.
float Projectile::StartHeight(const SpellRelease& release) {
    const Ref<Health> source = release.source.SourceHealth;
    return release.StartPoint().y - (source ? source->transform->Position().y : 0);
}

void Projectile::OnCreate() {
    if (wallsTriggerHolder) wallsTriggerHolder->OnTriggerEnterAction.Add(this, &Projectile::OnWallContact);
    if (!collider) return Log::Error("Missing collider");
    defaultColliderSize = collider->radius;
    collider->OnEnter.Add(this, &Projectile::OnTriggerEnter);
}

void Projectile::Initialization(int id, const SourceData& source, const SpellData& spell, float startHeight,
                                float seconds, Shot newShot) {
    spellId = id;
    sourceData = source;
    spellData = spell;
    shot = std::move(newShot);
    targetHealthType = shot.target.health->HealthType;
    lifeTime = seconds > 0 ? std::optional(seconds) : std::nullopt;
    visibleCheckTime = VisibleCheckPeriod;
    // A homing spell gets a single hit; for others a PierceCount of 0 still allows one.
    hitsLeft = spell.AutoTarget ? 1 : std::max(spell.PierceCount, 1);
    isWork = true;

    // Scaled from the remembered radius, not the current one, or sizes would pile up from flight
    // to flight. A multiplier of 0.5 turns 0.4 into 0.6.
    if (collider) collider->radius = defaultColliderSize * (spell.AdditionalProjectileSizeMultiplier + 1);
    if (shot.isAutoTarget) shot.target.health->OnDeath.Add(this, &Projectile::OnTargetDeath);
    Aim(startHeight);
    for (const Ref<Collider>& trigger : object->GetAllInChildren<Collider>()) trigger->SweepFromHere();
    SetSpellEffect(SpellViews::Attach(spell.SpellViewData.SpellEffect, transform));
}

void Projectile::Aim(float startHeight) {
    transform->LookAt(shot.targetPosition.value_or(shot.target.collider->transform->Position()) +
                      Axis::Up * startHeight);
    // Without a turn speed a homing shot moves straight at its target whichever way it faces, so
    // the swerve is reserved for shots that turn.
    if (spellData.ProjectileRotationSpeed != 0 && spellData.ProjectileStartRandomRotation) {
        transform->SetRotation(FromYaw(RandomSwerve()) * transform->Rotation());
    }
}

void Projectile::OnUpdate() {
    if (!isWork) return;
    // Comes before steering, which reads the target's collider and needs it to be there still.
    if (HasRunOut()) return FadeOut();
    const Vec3 direction = shot.isAutoTarget ? Steer() : transform->Forward();
    transform->Translate(direction * (spellData.SpellViewData.ProjectileSpeed * Time::Delta()));
}

// Not a plain query: it counts the timers down by a frame, so a second call in one frame would
// shorten the flight.
bool Projectile::HasRunOut() {
    if (lifeTime && (*lifeTime -= Time::Delta()) <= 0) return true;
    if (shot.isAutoTarget) return !shot.target.collider || !shot.target.collider->IsLive();

    // Looked at every 2 seconds only, so a straight shot can fly on for a while out of sight.
    if ((visibleCheckTime -= Time::Delta()) > 0) return false;
    visibleCheckTime = VisibleCheckPeriod;
    return !IsVisible(*transform);
}

Vec3 Projectile::Steer() {
    const Vec3 toTarget =
        shot.target.collider->transform->Position() + Axis::Up * HomingAimHeight - transform->Position();
    // Heads for the target directly and leaves the rotation alone; with a turn speed the path
    // curves instead.
    if (spellData.ProjectileRotationSpeed == 0) return Normalized(toTarget);
    TurnTowards(*transform, transform->Position() + toTarget, spellData.ProjectileRotationSpeed);
    return transform->Forward();
}

bool Projectile::IsVisible(const Transform& tr) {
    const Ref<Camera> camera = Camera::Main();
    // Without a camera nothing counts as visible, which ends a straight shot at its next check.
    if (!camera) return false;
    const Vec3 point = camera->WorldToViewport(tr.Position());
    // A positive z means in front of the camera. The margin applies to the sides only: -0.004
    // passes as x but not as y.
    return point.x > -SideMargin && point.x < 1 + SideMargin && point.y > 0 && point.y < 1 && point.z > 0;
}

void Projectile::OnTriggerEnter(Ref<Collider> other) {
    if (!isWork || !CountsAsHit(other)) return;

    // The hit may end the whole battle, and this projectile with it.
    const PooledRef flight{Ref(this)};
    Hit(other);
    if (flight && isWork && hitsLeft < 1) FadeOut();
}

// Asking has effects: a matching contact uses up one hit and enters the unit in the shared list,
// if there is one. A homing shot accepts only its target's collider, a straight one any living
// unit of the target's side.
bool Projectile::CountsAsHit(Ref<Collider> other) {
    if (triggered && hitsLeft < 1) return false;
    const Ref<EffectReceiver> receiver = EffectReceiver::OfLiving(other);
    if (!receiver) return false;
    if (shot.isAutoTarget ? other != shot.target.collider : receiver->HolderHealth->HealthType != targetHealthType) {
        return false;
    }

    --hitsLeft;
    return !shot.hittedTargets || AddUnique(*shot.hittedTargets, other);
}

void Projectile::Hit(Ref<Collider> other) {
    triggered = true;
    // A kill by its own hit lets the view fade like any other hit.
    if (shot.isAutoTarget) shot.target.health->OnDeath.Remove(this, &Projectile::OnTargetDeath);
    if (shot.onHitTarget) shot.onHitTarget(other);

    const float power = shot.projectileIndex > 0 ? spellData.AdditionalTargetsEffectPower : 0;
    // Read afresh, so that a card taken during the flight counts.
    const SpellData spell = SpellDataExtensions::GetModifiedSpellData(spellId, sourceData.Modificators());
    other->object->Get<EffectReceiver>()->TakeHit(spell, sourceData, {power});
}

void Projectile::OnWallContact() {
    if (!isWork) return;
    // A wall brings the hit effect and sound but no TakeHit, and skips the CheckSpellEffectDestroy
    // call that FadeOut makes.
    SpellViews::Place(spellData.SpellViewData.HitEffect, transform->Position());
    SpellViews::PlayImpactSound(spellData.SpellSoundData.OnHit);
    ReturnToPool();
}

void Projectile::OnTargetDeath(Ref<Health> health) {
    // An earlier listener to this very death may have sent the projectile on another flight.
    if (health == shot.target.health) ReturnToPool();
}

void Projectile::FadeOut() {
    CheckSpellEffectDestroy();
    ReturnToPool();
}

void Projectile::ResetPrefab() {
    // The listener must go before `shot` is cleared, since the target is known only from there.
    // Left in place, it would outlive the flight.
    if (shot.isAutoTarget && shot.target.health) shot.target.health->OnDeath.Remove(this, &Projectile::OnTargetDeath);
    shot = {};
    triggered = false;
    isWork = false;
}

}  // namespace brimhold
