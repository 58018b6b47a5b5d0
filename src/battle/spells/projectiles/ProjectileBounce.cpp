/*
 * Keeps one projectile in flight at a time and waits for its hit, its target's death or its
 * disappearance. A hit records the unit and a death takes the hop off the count; both then go
 * through NextTarget, which launches another hop or ends the chain. OnUpdate ends the chain when
 * the hop has gone without either.
 */
#include "battle/spells/projectiles/ProjectileBounce.h"

#include "battle/spells/effects/EffectsManager.h"
#include "battle/units/targeting/TriggerHolder.h"
#include "battle/units/vitals/Health.h"

namespace brimhold {

ENGINE_REGISTER(ProjectileBounce)

void ProjectileBounce::OnCreate() {
    triggerHolder = object->Get<TriggerHolder>();
}

void ProjectileBounce::Initialization(const SpellRelease& release) {
    spellId = release.spellId;
    sourceData = release.source;
    spellData = release.spell;
    startHeight = Projectile::StartHeight(release);
    triggerHolder->SetDistance(spellData.SecondRadius);
    Launch(release.target.GetFirstTarget());
}

void ProjectileBounce::Launch(const TargetPair& next) {
    target = next;
    // Ahead of the projectile, which leaves on the same event.
    target.health->OnDeath.Add(this, &ProjectileBounce::OnTargetDeath);

    auto& hop = Take<Projectile>(projectilePrefab, transform->Position());
    // Set before the hop's Initialization, because onHit ignores a projectile that is not the
    // current one.
    currentProjectile = Ref(&hop);
    // A piercing hop stays with the unit it has hit, and may report it again when the chain has moved on.
    const auto onHit = [chain = Ref(this), hop = Ref(&hop)](Ref<Collider> collider) {
        if (chain && chain->currentProjectile.Get() == hop) chain->OnHitTarget(collider);
    };
    // The index starts at 0. With a TargetsCount of 3 the hops get 0, 1 and 2, and after the third
    // hit the count of 3 ends the chain.
    hop.Initialization(
        spellId, sourceData, spellData, startHeight, 0,
        {.target = target, .isAutoTarget = true, .projectileIndex = bounceCount++, .onHitTarget = onHit});
}

void ProjectileBounce::OnUpdate() {
    if (currentProjectile) {
        transform->SetPosition(currentProjectile->transform->Position());
    } else {
        ReturnToPool();
    }
}

void ProjectileBounce::OnHitTarget(Ref<Collider> collider) {
    hittedTargets.push_back(collider);
    NextTarget();
}

void ProjectileBounce::OnTargetDeath(Ref<Health> health) {
    if (health != target.health || !currentProjectile) return;
    // The lost hop does not use up a target: if the second one's target dies, the count drops from
    // 2 to 1 and the replacement gets index 1 again.
    --bounceCount;
    NextTarget();
}

void ProjectileBounce::NextTarget() {
    // Must precede EndHop, which clears currentProjectile.
    transform->SetPosition(currentProjectile->transform->Position());
    EndHop();
    if (bounceCount >= spellData.TargetsCount) return ReturnToPool();

    std::vector<TargetPair> candidates = triggerHolder->GetTriggersHealths({.orderByDistance = true});
    std::erase_if(candidates, [this](const TargetPair& each) { return Contains(hittedTargets, each.collider); });
    const TargetPair next =
        EffectsManager::GetTarget(spellData, sourceData.HealthType, std::move(candidates), sourceData.SourceHealth)
            .GetFirstTarget();
    if (!next.health) return ReturnToPool();
    Launch(next);
}

void ProjectileBounce::EndHop() {
    // Unsubscribes while target still names the unit. On a second run target is empty and this is
    // skipped.
    if (target.health) target.health->OnDeath.Remove(this, &ProjectileBounce::OnTargetDeath);
    target = {};
    currentProjectile = {};
}

void ProjectileBounce::ResetPrefab() {
    EndHop();
    bounceCount = 0;
    hittedTargets.clear();
}

}  // namespace brimhold
