#pragma once

#include "core/Prelude.h"

namespace brimhold {

/// A line reaches as far as a circle does, and has no warning marker.
enum class SpellZoneType { Circle, Cone, Line };
ENGINE_ENUM(SpellZoneType, Circle, Cone, Line)

enum class SpellZonePosition { TargetPosition, RandomPosition, CasterPosition };
ENGINE_ENUM(SpellZonePosition, TargetPosition, RandomPosition, CasterPosition)

/// What sets a zone to work: the release, the landing of a throw, or the start of a jump through the target.
enum class ZoneActivationType { Animation, Throw, ActionLogic };
ENGINE_ENUM(ZoneActivationType, Animation, Throw, ActionLogic)

/// The shape, place and trigger of a zone spell.
struct SpellZoneData {
    SpellZoneType ZoneType = SpellZoneType::Circle;
    float RadiusOrRange = 0;
    /// The opening of a cone.
    float Angle = 0;
    /// Each unit is served by one tick at most.
    bool OneHitPerTarget = false;
    SpellZonePosition ZonePosition = SpellZonePosition::TargetPosition;
    /// A zone at the caster moves with it.
    bool ParentToCaster = false;
    /// A cone keeps its first heading while its caster turns.
    bool BlockRotate = false;
    ZoneActivationType ActivationType = ZoneActivationType::Animation;
    /// Seconds of countdown before the first tick.
    float ActivationDelay = 0;

    bool IsCone() const { return ZoneType == SpellZoneType::Cone; }
    bool BlockRotateProperty() const { return IsCone() && BlockRotate; }
    SpellZonePosition GetSpellZonePosition() const {
        return IsCone() ? SpellZonePosition::CasterPosition : ZonePosition;
    }
    bool NeedsTarget() const { return GetSpellZonePosition() == SpellZonePosition::TargetPosition; }

    ENGINE_RECORD(SpellZoneData, (ZoneType, RadiusOrRange, Angle, OneHitPerTarget, ZonePosition, ParentToCaster,
                                  BlockRotate, ActivationType, ActivationDelay))
};

}  // namespace brimhold
