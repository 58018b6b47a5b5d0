/*
 * Fires several projectiles in one release, in one of two ways chosen by the spell's AutoTarget.
 * Both rely on CastSpell having checked that at least one target is present.
 */
#include "battle/spells/casting/strategies/SpellCasterMultiTarget.h"

#include "battle/spells/projectiles/Projectile.h"
#include "battle/units/vitals/Health.h"
#include "engine/physics/Collider.h"

namespace brimhold {

namespace {

/// The outer projectiles of a fan also dip and roll by this many degrees.
constexpr float FanTilt = 1;

void FireAtEachTarget(const SpellRelease& release) {
    const std::vector<TargetPair> targets = release.target.Targets();
    const Ref<Health> source = release.source.SourceHealth;
    const Vec3 origin = source ? source->transform->Position() : release.StartPoint();
    // With 3 targets, a TargetsCount of 5 gives 3 shots and one of 0 still gives 1. The upper
    // bound must not fall below 1, hence the need for a target.
    const int count = std::clamp(release.spell.TargetsCount, 1, CountOf(targets));
    for (int index = 0; index < count; ++index) {
        // The first target is exempt from the radius. The others are measured from the source, not
        // from the first target.
        if (index > 0 && Distance(origin, targets[index].health->transform->Position()) > release.spell.SecondRadius) {
            continue;
        }
        Projectile::Fire(release, {.target = targets[index], .isAutoTarget = true, .projectileIndex = index});
    }
}

/// Straight ahead, then one step to the left and one to the right, then two, and so on.
Quat FanTurn(int index, int step) {
    if (index == 0) return {};
    // Indices 1 and 2 are one step out, 3 and 4 two. With a step of 10 the yaws run 0, -10, 10,
    // -20, 20.
    const int stepsOut = (index + 1) / 2;
    const float yaw = static_cast<float>(step) * static_cast<float>(stepsOut);
    return FromEuler({FanTilt, index % 2 == 1 ? -yaw : yaw, FanTilt});
}

void FireFan(const SpellRelease& release) {
    // One list shared by the whole fan, so that its projectiles can know of each other's hits.
    // Without OneHitPerTarget there is none.
    const auto hitList = release.spell.OneHitPerTarget ? std::make_shared<Shot::HitList>() : nullptr;
    const TargetPair first = release.target.GetFirstTarget();
    const Vec3 start = release.StartPoint();
    const Vec3 toTarget = first.collider->transform->Position() - start;
    for (int index = 0; index < release.spell.TargetsCount; ++index) {
        // Turning the line to the target about the start keeps every aim point as far away as the
        // target itself.
        const Vec3 aim = start + FanTurn(index, release.spell.Angle) * toTarget;
        Projectile::Fire(release, {.target = first, .targetPosition = aim, .hittedTargets = hitList});
    }
}

}  // namespace

bool SpellCasterMultiTarget::CastSpell(const SpellRelease& release) const {
    if (!release.target.IsAvailableTarget()) return false;
    if (release.spell.AutoTarget) {
        FireAtEachTarget(release);
    } else {
        FireFan(release);
    }
    return true;
}

}  // namespace brimhold
