/*
 * Hits the units in an area, once or periodically, for one cast at a time. SetParameters must come
 * first, since it clears isDestroyed and ActivateZone does nothing while that is set. ActivateZone
 * waits out any delay, shows the effect and makes the first Tick; OnUpdate makes the later ones
 * while leftDuration lasts. The end of the duration and the death of the source both lead to
 * DestroyZone, and ResetPrefab then clears the cast's state for the next use.
 */
#include "battle/spells/zones/SpellZone.h"

#include "battle/spells/effects/EffectReceiver.h"
#include "battle/spells/effects/EffectsManager.h"
#include "battle/units/targeting/TriggerHolder.h"
#include "battle/units/vitals/Health.h"
#include "engine/render/WorldSprite.h"
#include "engine/render/WorldText.h"

namespace brimhold {

ENGINE_REGISTER(SpellZone)

namespace {

// A radius of 5 gives a marker scale of 2.
constexpr float MarkerScalePerRadius = 0.4f;

// Target is relative to the caster, so for a source on the enemy side `Enemy` means the player's
// side. An enemy's spell on its own allies gives no warning.
bool ThreatensPlayer(const SourceData& source, const SpellData& spell) {
    return source.HealthType == HealthType::Enemy &&
           (spell.Target == HealthType::Enemy || spell.Target == HealthType::All);
}

}  // namespace

void SpellZone::SetParameters(const SourceData& source, const SpellData& spell) {
    sourceData = source;
    spellData = spell;
    isDestroyed = false;
    NeedPosition = transform->Position();

    if (const Ref<Health> health = source.SourceHealth) {
        health->OnDeath.Add(this, &SpellZone::OnSourceDeath);
        if (spell.SpellZoneData.IsCone()) transform->SetRotation(LookRotation(health->transform->Forward()));
    }
    // Taken after a cone has been turned to its caster's facing, because KeepHeading restores this
    // value later.
    heading = transform->Rotation();

    const bool warns = ThreatensPlayer(source, spell);
    if (warns) SetZoneView();
    viewsContainer->SetActive(warns);
}

void SpellZone::SetZoneView() {
    const SpellZoneData& shape = spellData.SpellZoneData;
    circleZone->object->SetActive(shape.ZoneType == SpellZoneType::Circle);
    coneZone->object->SetActive(shape.IsCone());

    const Vec3 scale{MarkerScalePerRadius * shape.RadiusOrRange};
    circleZone->transform->SetLocalScale(scale);
    coneZone->transform->SetLocalScale(scale);
    coneZone->sector = shape.Angle;
    // The edges open evenly to both sides: an Angle of 60 puts them at -30 and 30 degrees.
    coneEdges[0]->SetLocalRotation(FromYaw(-shape.Angle / 2));
    coneEdges[1]->SetLocalRotation(FromYaw(shape.Angle / 2));
}

void SpellZone::ActivateZone(bool ignoreDelay) {
    // A trigger can come after the zone has ended, for instance from a throw that lands late.
    if (isDestroyed) return;
    isActivated = true;
    // Activating again during the countdown restarts it, and does not leave two calls pending.
    std::exchange(delayedActivation, {}).Cancel();
    // The delayed call passes true, which makes the delay 0 and so gets past the branch below on
    // the second run.
    leftActivationDelay = ignoreDelay ? 0 : spellData.SpellZoneData.ActivationDelay;
    if (leftActivationDelay != 0) {
        delayedActivation = DelayCallManager::DelayCall(
            this, [this] { ActivateZone(true); }, leftActivationDelay);
        return;
    }

    circleZone->object->SetActive(false);
    ShowZoneEffect();
    SpellViews::PlayImpactSound(spellData.SpellSoundData.OnZoneCreate);
    hitedTargets.clear();
    // After false the fields may belong to another cast, so nothing below may touch them.
    if (!Tick()) return;

    if (spellData.Duration <= 0) return DestroyZone();
    // Set after the first tick, and until then OnUpdate stays idle. With a Duration of 3 and an
    // EffectPeriod of 2 the zone hits at once and after about 2 seconds; the next tick, due at 4,
    // would come too late.
    leftDuration = spellData.Duration;
    currentTickTime = spellData.EffectPeriod;
}

void SpellZone::ShowZoneEffect() {
    const Ref<PrefabComponent> view = SpellViews::Place(spellData.SpellViewData.ZoneEffect, transform->Position());
    if (!view) return;
    view->transform->SetRotation(transform->Rotation());
    if (!spellData.SpellZoneData.IsCone() && !spellData.SpellViewData.IgnoreZoneScaleByRadius) {
        view->transform->SetLocalScale(view->transform->LocalScale() * spellData.SpellZoneData.RadiusOrRange);
    }
    // Only a lasting zone holds its view. A zone that ticks once is destroyed right after the
    // tick, and would take the view with it.
    if (spellData.Duration > 0) SetSpellEffect(view);
}

bool SpellZone::Tick() {
    // A hit can end the zone, and even hand it to another cast, so the tick works on copies.
    const PooledRef use{Ref(this)};
    const SpellData spell = spellData;
    const SourceData source = sourceData;

    const SpellZoneData& shape = spell.SpellZoneData;
    const TargetQuery query{.orderByDistance = true,
                            .customRadius = shape.RadiusOrRange,
                            .zoneType = shape.IsCone() ? TriggerZoneType::Cone : TriggerZoneType::Circle,
                            .forward = transform->Forward(),
                            .angle = shape.Angle};
    const std::vector<TargetPair> targets =
        EffectsManager::GetTarget(spell, source.HealthType, triggerHolder->GetTriggersHealths(query),
                                  source.SourceHealth)
            .Targets();
    for (const TargetPair& target : targets) {
        const Ref<EffectReceiver> receiver = EffectReceiver::OfLiving(target.collider);
        // AddUnique fails for a receiver already in the list, which lasts from one activation to
        // the next, so later ticks pass that unit over.
        if (!receiver || (shape.OneHitPerTarget && !AddUnique(hitedTargets, receiver))) continue;
        receiver->TakeHit(spell, source);
        // Either check can catch a zone that the hit has ended; the remaining targets are then
        // dropped.
        if (!use || isDestroyed) return false;
    }
    return true;
}

void SpellZone::OnUpdate() {
    // A paused frame has to stop here: with an EffectPeriod of 0 the tick time is already at 0,
    // and the zone would hit during the pause. Unpaused, such a zone ticks every frame.
    if (leftDuration <= 0 || Time::Delta() == 0) return;
    leftDuration -= Time::Delta();
    currentTickTime -= Time::Delta();
    if (currentTickTime <= 0) {
        currentTickTime = spellData.EffectPeriod;
        // Tick aims by the current forward direction, which a turning parent may have changed
        // since the last late update.
        KeepHeading();
        if (!Tick()) return;
    }
    if (leftDuration <= 0) DestroyZone();
}

void SpellZone::OnLateUpdate() {
    KeepHeading();
    timerText->object->SetActive(leftActivationDelay > 0);
    if (leftActivationDelay <= 0) return;
    // Rounded up, so 2.3 seconds left reads 3 and the last second reads 1. This count only feeds
    // the text; the delayed call does the activating.
    timerText->text = std::to_string(CeilToInt(leftActivationDelay));
    timerText->transform->SetEuler({timerText->transform->Euler().x, 0, 0});
    leftActivationDelay -= Time::Delta();
}

void SpellZone::KeepHeading() {
    if (spellData.SpellZoneData.BlockRotateProperty()) transform->SetRotation(heading);
}

void SpellZone::OnSourceDeath(Ref<Health> health) {
    // An earlier listener to this very death may have ended the zone, and another cast taken it.
    if (health == sourceData.SourceHealth) DestroyZone();
}

void SpellZone::DestroyZone() {
    if (isDestroyed) return;
    // Comes before ReturnToPool, whose cleanup would make the view vanish without a fade.
    CheckSpellEffectDestroy();
    ReturnToPool();
}

void SpellZone::ResetPrefab() {
    // Must run before sourceData is cleared, as that holds the reference needed to unsubscribe.
    if (sourceData.SourceHealth) sourceData.SourceHealth->OnDeath.Remove(this, &SpellZone::OnSourceDeath);
    sourceData = {};
    // A countdown left pending would otherwise activate the zone's next use.
    std::exchange(delayedActivation, {}).Cancel();
    leftActivationDelay = 0;
    leftDuration = 0;
    isActivated = false;
    isDestroyed = true;
    timerText->object->SetActive(false);
}

}  // namespace brimhold
