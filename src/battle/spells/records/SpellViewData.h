#pragma once

#include <string>

#include "core/Prelude.h"

namespace brimhold {

class PrefabComponent;

/// How a spell moves and looks. Every view is optional.
struct SpellViewData {
    float ProjectileSpeed = 0;
    /// An animator trigger or a jump action; without one the spell is released at once.
    std::string AnimationName;
    bool IgnoreLookAtTarget = false;
    /// A fraction: 1 casts twice as fast.
    float AnimationSpeedUpPercent = 0;
    /// Rides the cast point from the start of the animation.
    Ref<PrefabComponent> StartAnimationCastPointSpellEffect;
    /// Left at the cast point by the release.
    Ref<PrefabComponent> StartCastPointSpellEffect;
    /// Rides the caster from the release.
    Ref<PrefabComponent> StartSpellEffect;
    /// Rides the ground under the caster from the start of the animation.
    Ref<PrefabComponent> StartAnimationEffect;
    /// Rides each projectile, or the caster when an aura starts.
    Ref<PrefabComponent> SpellEffect;
    Ref<PrefabComponent> HitEffect;
    bool NeedParentHitEffect = false;
    Ref<PrefabComponent> AuraEffect;
    /// Drawn with radius 1 and scaled to the zone's, unless the zone is a cone.
    Ref<PrefabComponent> ZoneEffect;
    bool IgnoreZoneScaleByRadius = false;
    /// Left at the cast point by the release, facing the target.
    Ref<PrefabComponent> DirectedProjectile;

    ENGINE_RECORD(SpellViewData, (ProjectileSpeed, AnimationName, IgnoreLookAtTarget, AnimationSpeedUpPercent,
                                  StartAnimationCastPointSpellEffect, StartCastPointSpellEffect, StartSpellEffect,
                                  StartAnimationEffect, SpellEffect, HitEffect, NeedParentHitEffect, AuraEffect,
                                  ZoneEffect, IgnoreZoneScaleByRadius, DirectedProjectile))
};

}  // namespace brimhold
