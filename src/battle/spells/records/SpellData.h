#pragma once

#include <vector>

#include "battle/spells/records/EffectData.h"
#include "battle/spells/records/SpellSoundData.h"
#include "battle/spells/records/SpellViewData.h"
#include "battle/spells/records/SpellZoneData.h"
#include "battle/units/vitals/HealthType.h"

namespace brimhold {

/// How a spell is delivered. `None` lands on the caster itself; the two splashes have no delivery and are refused.
enum class SpellAttackType { None, Single, MultiTarget, Bounce, TargetSplash, Splash, Aura, Zone };
ENGINE_ENUM(SpellAttackType, None, Single, MultiTarget, Bounce, TargetSplash, Splash, Aura, Zone)

/// A spell entity's record. Read it through `SpellDataExtensions::GetModifiedSpellData`, since cards rewrite it.
struct SpellData {
    SpellAttackType AttackType = SpellAttackType::None;
    /// Asks for a target in range even when the delivery needs none.
    bool CastOnlyIfHasTarget = false;

    /// Projectiles home, and hit once; a multi-target spell sends one to each target instead of a fan.
    bool AutoTarget = false;
    int PierceCount = 0;
    /// The projectiles of one fan never hit the same unit.
    bool OneHitPerTarget = false;
    /// Zones and jumps aim ahead of a target that is walking.
    bool PositionPrediction = false;
    /// Degrees between the projectiles of a fan.
    int Angle = 0;
    /// 0 is no limit.
    float ProjectileLifeTime = 0;
    /// A fraction added to the hit radius.
    float AdditionalProjectileSizeMultiplier = 0;
    /// How sharply a homing projectile steers; at 0 it always goes straight for its target.
    float ProjectileRotationSpeed = 0;
    bool ProjectileStartRandomRotation = false;
    brimhold::SpellZoneData SpellZoneData;

    /// As the caster sees it: `Enemy` is the other side.
    HealthType Target = HealthType::None;
    bool IgnoreCasterTarget = false;
    float Cooldown = 0;
    /// How far a cast looks for targets (0 is as far as the caster sees), and how far an aura reaches.
    float RadiusToTarget = 0;
    float MinRadiusToTarget = 0;
    float ManaCostUse = 0;
    float ManaCostPerTick = 0;
    /// Of a zone or an aura. At 0 a zone ticks once, and an aura lasts until it is removed.
    float Duration = 0;
    float EffectPeriod = 0;
    /// Its effects outlast their aura or their caster.
    bool DontRemoveEffectOnEnd = false;
    /// The reach of a bounce, or of the homing projectiles after the first.
    float SecondRadius = 0;
    int TargetsCount = 0;
    /// Multiplies the damage of the hops and homing projectiles after the first, when it is above 0.
    float AdditionalTargetsEffectPower = 0;
    /// The first row decides whom the spell picks as targets.
    std::vector<EffectData> Effects;
    bool NeedStopToUse = false;
    brimhold::SpellViewData SpellViewData;
    brimhold::SpellSoundData SpellSoundData;

    /// An authoring mistake: an endless row that nothing could ever remove.
    bool IsVisibleDurationErrorMessage() const;
    /// Takes over the views and the effects of another spell.
    void OnCopy(const SpellData& componentData);

    ENGINE_RECORD(SpellData,
                  (AttackType, CastOnlyIfHasTarget, AutoTarget, PierceCount, OneHitPerTarget, PositionPrediction, Angle,
                   ProjectileLifeTime, AdditionalProjectileSizeMultiplier, ProjectileRotationSpeed,
                   ProjectileStartRandomRotation, SpellZoneData, Target, IgnoreCasterTarget, Cooldown, RadiusToTarget,
                   MinRadiusToTarget, ManaCostUse, ManaCostPerTick, Duration, EffectPeriod, DontRemoveEffectOnEnd,
                   SecondRadius, TargetsCount, AdditionalTargetsEffectPower, Effects, NeedStopToUse, SpellViewData,
                   SpellSoundData))
};

}  // namespace brimhold
