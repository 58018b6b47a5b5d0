/*
 * Delivers spells that work through a zone, by one of three routes set by the activation type:
 * activate the zone now, throw a projectile that flies to it, or leave it to the jump. The first
 * two get their zone from GetSpellZone, which prefers the one the current cast has placed and
 * otherwise chooses a place and takes a new one. The third only confirms that the cast had placed
 * a zone.
 */
#include "battle/spells/casting/strategies/SpellCasterZone.h"

#include "battle/spells/casting/SpellCaster.h"
#include "battle/spells/projectiles/ProjectileZone.h"
#include "battle/spells/records/ProjectilesData.h"
#include "battle/spells/zones/SpellZone.h"
#include "battle/units/movement/MoveBase.h"
#include "battle/units/vitals/Health.h"
#include "engine/physics/Collider.h"

namespace brimhold {

namespace {

constexpr float PredictionDistance = 1.5f;

PooledRef<SpellZone> ZoneMadeInAdvance(const SpellRelease& release) {
    const SpellCast* cast = release.caster.CurrentSpellCast();
    // The ids must match, because a spell can be released while the caster is still playing the
    // cast of another, whose zone must not be used up.
    return cast && cast->SpellId == release.spellId ? cast->SpellZone : PooledRef<SpellZone>{};
}

std::optional<Vec3> PlaceOfZone(const SpellRelease& release) {
    const SpellData& spell = release.spell;
    if (spell.SpellZoneData.NeedsTarget()) {
        const auto [collider, health] = release.target.GetFirstTarget();
        // The target is asked for again here, since GetSpellZone is public and may be called
        // without the check in CastSpell.
        if (!health) return std::nullopt;
        return collider->transform->Position() +
               (spell.PositionPrediction ? SpellCasterZone::AddMoveOffset(*health) : Vec3{});
    }

    const Ref<SceneObject> source = release.source.SourceObject();
    if (!source) {
        Log::Error("Something wrong");
        return std::nullopt;
    }
    if (spell.SpellZoneData.GetSpellZonePosition() == SpellZonePosition::CasterPosition) {
        return source->transform->Position();
    }
    // A random point within RadiusToTarget of the source. The circle's y becomes the world's z, so
    // the scatter stays level.
    const Vec2 scatter = Random::InsideUnitCircle() * spell.RadiusToTarget;
    return source->transform->Position() + Vec3{scatter.x, 0, scatter.y};
}

bool ActivateNow(const SpellRelease& release) {
    const Ref<SpellZone> zone = SpellCasterZone::GetSpellZone(release);
    if (!zone) return false;
    zone->ActivateZone(false);
    return true;
}

bool Throw(const SpellRelease& release) {
    const SpellViewData& views = release.spell.SpellViewData;
    // Checked before a zone is taken, so that a refused throw leaves none lying on the ground.
    if (views.ProjectileSpeed <= 0) {
        Log::Error("Spell {} is thrown without a speed and would never land", release.spellId);
        return false;
    }
    const Ref<SpellZone> zone = SpellCasterZone::GetSpellZone(release);
    if (!zone) return false;

    auto& thrown = SpellCarrier::Take<ProjectileZone>(ProjectilesData::Get().ZoneProjectile, release.StartPoint());
    thrown.SetSpellEffect(SpellViews::Attach(views.SpellEffect, thrown.transform));
    thrown.FlyToTarget(zone, views.ProjectileSpeed);
    return true;
}

/// The jump has activated the zone, which may be over by now.
bool LeaveToJump(const SpellRelease& release) {
    if (ZoneMadeInAdvance(release).IsSet()) return true;
    Log::Error("Spell {} is cast without the jump that activates its zone", release.spellId);
    return false;
}

}  // namespace

bool SpellCasterZone::CastSpell(const SpellRelease& release) const {
    const SpellZoneData& zone = release.spell.SpellZoneData;
    // A zone that needs no target goes on with an empty list.
    if (zone.NeedsTarget() && !release.target.IsAvailableTarget()) return false;
    switch (zone.ActivationType) {
        case ZoneActivationType::Animation: return ActivateNow(release);
        case ZoneActivationType::Throw: return Throw(release);
        case ZoneActivationType::ActionLogic: return LeaveToJump(release);
    }
    return false;
}

Ref<SpellZone> SpellCasterZone::GetSpellZone(const SpellRelease& release) {
    // A zone placed in advance stays where it was laid, even if the target has moved since.
    if (const PooledRef<SpellZone> placed = ZoneMadeInAdvance(release)) return placed.Get();
    const std::optional<Vec3> place = PlaceOfZone(release);
    // The place is settled before a zone is taken, so failing here leaves nothing to give back.
    if (!place) return {};

    auto& zone = SpellCarrier::Take<SpellZone>(ProjectilesData::Get().Zone, *place);
    const SpellZoneData& shape = release.spell.SpellZoneData;
    // Only a zone laid at the caster's own position can be attached to it, and it then moves along
    // with the caster.
    if (shape.ParentToCaster && shape.GetSpellZonePosition() == SpellZonePosition::CasterPosition) {
        zone.transform->SetParent(release.source.SourceHealth->transform);
    }
    zone.SetParameters(release.source, release.spell);
    return &zone;
}

Vec3 SpellCasterZone::AddMoveOffset(const Health& target) {
    // A fixed 1.5 units against the forward axis, whatever the unit's speed or facing. One that
    // stands still, or has no move component, gets no offset.
    return target.move && target.move->IsMoveNow() ? -Axis::Forward * PredictionDistance : Vec3{};
}

}  // namespace brimhold
