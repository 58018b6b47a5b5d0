/*
 * Takes views from the pool and sets them up for a spell. Place is the base of the others: Attach
 * adds a parent, and ShowHit puts the impact on a unit and plays its sound.
 */
#include "battle/spells/views/SpellViews.h"

#include "battle/units/vitals/Health.h"
#include "data/pool/PrefabsManager.h"
#include "services/sound/SoundManager.h"

namespace brimhold {

namespace {

constexpr float ImpactSoundCooldown = 0.1f;

}  // namespace

Ref<PrefabComponent> SpellViews::Place(Ref<PrefabComponent> prefab, Vec3 position) {
    const Ref<PrefabComponent> view = prefab ? PrefabsManager::Instantiate(prefab, {}, true) : nullptr;
    if (!view) return {};
    view->transform->SetLocalPosition(position);
    // A pooled view may still have the rotation and scale of its last use, so both are taken from
    // the template again.
    view->transform->SetLocalRotation(prefab->transform->LocalRotation());
    view->transform->SetLocalScale(prefab->transform->LocalScale());
    return view;
}

Ref<PrefabComponent> SpellViews::Attach(Ref<PrefabComponent> prefab, Ref<Transform> parent, Vec3 localPosition) {
    const Ref<PrefabComponent> view = Place(prefab, parent->ToWorld(localPosition));
    if (!view) return {};
    view->transform->SetParent(parent);
    // Applied again after the parenting, so that the template's rotation counts from the parent
    // and not from the world.
    view->transform->SetLocalRotation(prefab->transform->LocalRotation());
    return view;
}

void SpellViews::ShowHit(const SpellData& spell, const Health& unit) {
    const Ref<PrefabComponent> view = Place(spell.SpellViewData.HitEffect, MiddleOf(unit));
    // A summon is parked by the very hit that kills it, and would take the view out of sight with it.
    if (view && spell.SpellViewData.NeedParentHitEffect && unit.object->IsActive()) {
        view->transform->SetParent(unit.transform);
    }
    // Outside the check above, so a spell without a hit view is still heard.
    PlayImpactSound(spell.SpellSoundData.OnHit);
}

void SpellViews::PlayImpactSound(const std::string& soundName) {
    SoundManager::PlaySound(soundName, {.cooldawn = ImpactSoundCooldown});
}

// Counts from the unit's position upwards: with a UnitHeight of 2 the point is 1 above it.
Vec3 SpellViews::MiddleOf(const Health& unit) {
    return unit.transform->Position() + Axis::Up * (unit.UnitHeight / 2);
}

}  // namespace brimhold
