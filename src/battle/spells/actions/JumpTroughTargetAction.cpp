/*
 * Aims a dash past the first target, turns the unit that way and switches the cast's zone on at
 * the start, not at the landing.
 */
#include "battle/spells/actions/JumpTroughTargetAction.h"

#include "battle/spells/casting/SpellCaster.h"
#include "battle/spells/casting/strategies/SpellCasterZone.h"
#include "battle/spells/zones/SpellZone.h"
#include "battle/units/vitals/Health.h"

namespace brimhold {

namespace {

constexpr float Overshoot = 2;
constexpr float LandingHeight = 0.3f;

}  // namespace

void JumpTroughTargetAction::Begin(const SpellCast& cast) {
    const Vec3 landingPoint = LandingPoint(cast);
    JumpTo(landingPoint);
    // The look point takes the unit's own height, so that it turns without tilting.
    transform->LookAt({landingPoint.x, transform->Position().y, landingPoint.z});
    if (cast.SpellZone) cast.SpellZone->ActivateZone(false);
}

Vec3 JumpTroughTargetAction::LandingPoint(const SpellCast& cast) const {
    const Ref<Health> target = cast.FirstTarget().health;
    if (!target) return caster->transform->Position();

    const Vec3 position = target->transform->Position();
    const Vec3 aim = position + (cast.Spell.PositionPrediction ? SpellCasterZone::AddMoveOffset(*target) : Vec3{});
    const Vec3 base = caster->transform->Position() - caster->transform->LocalPosition();
    // With the base at z 0 and the aim at z 5, the landing point is z 7. If the unit cannot walk
    // there, it lands at the target's present position, without prediction or overshoot.
    const Vec3 beyond = aim + Normalized(aim - base) * Overshoot;
    return (CanWalk(transform->Position(), beyond) ? beyond : position) + Axis::Up * LandingHeight;
}

}  // namespace brimhold
