/*
 * Ties a unit's hit collider to its vitals and to the effects it carries. Rows come in through
 * AddEffects or TakeHit and go to EffectsManager, which calls Keep for an effect that lasts and
 * OnRemoveEffect once it ends; the list of kept effects changes nowhere else. Initialization must
 * have run before the holder references are of use, so the collider switches call it too.
 */
#include "battle/spells/effects/EffectReceiver.h"

#include "battle/spells/effects/Effect.h"
#include "battle/spells/effects/EffectsManager.h"
#include "battle/spells/views/SpellViews.h"
#include "battle/units/vitals/Health.h"
#include "battle/units/vitals/Mana.h"
#include "battle/units/vitals/Shield.h"
#include "data/pool/PrefabsManager.h"
#include "engine/physics/Collider.h"

namespace brimhold {

ENGINE_REGISTER(EffectReceiver)

Ref<Health> EffectReceiver::HolderOf(Ref<Collider> collider) {
    const Ref<EffectReceiver> receiver = collider ? collider->object->Get<EffectReceiver>() : nullptr;
    return receiver ? receiver->HolderHealth : nullptr;
}

Ref<EffectReceiver> EffectReceiver::OfLiving(Ref<Collider> collider) {
    const Ref<EffectReceiver> receiver = collider ? collider->object->Get<EffectReceiver>() : nullptr;
    return receiver && receiver->CanReceive() ? receiver : nullptr;
}

void EffectReceiver::Initialization() {
    // Both OnCreate and the collider switches lead here, in either order; without the guard the
    // death handler would be added more than once.
    if (std::exchange(isInitialized, true)) return;
    if (!collider) collider = object->Get<Collider>();
    HolderHealth = object->GetInParents<Health>();
    HolderMana = object->GetInParents<Mana>();
    HolderShield = object->GetInParents<Shield>();
    if (HolderHealth) HolderHealth->OnDeath.Add(this, &EffectReceiver::RemoveAllEffects);
}

void EffectReceiver::EnableCollider() {
    Initialization();
    if (collider) collider->SetEnabled(true);
}

void EffectReceiver::DisableCollider() {
    Initialization();
    if (collider) collider->SetEnabled(false);
}

bool EffectReceiver::CanReceive() const {
    return HolderHealth && !HolderHealth->IsDeath() && object->IsActive();
}

void EffectReceiver::AddEffects(const std::vector<EffectData>& effectsList, SourceData sourceData,
                                bool dontRemoveEffectOnEnd, InGameAdditionalEffectData inGameAdditionalEffectData,
                                const RegistryObject& additionalData) {
    for (int index = 0; index < CountOf(effectsList); ++index) {
        // The position in the list becomes the effect index. Together with the source ID it lets
        // GetActiveEffect find what the same row left behind on an earlier hit.
        EffectsManager::ApplyEffect({this, effectsList[index], sourceData, index, dontRemoveEffectOnEnd,
                                     inGameAdditionalEffectData, additionalData});
    }
}

void EffectReceiver::TakeHit(const SpellData& spell, const SourceData& sourceData,
                             InGameAdditionalEffectData inGameAdditionalEffectData) {
    AddEffects(spell.Effects, sourceData, spell.DontRemoveEffectOnEnd, inGameAdditionalEffectData);
    // Shown even if the rows have just killed the unit or none of them took hold.
    if (HolderHealth) SpellViews::ShowHit(spell, *HolderHealth);
}

void EffectReceiver::RemoveEffects(const std::string& sourceId, bool ignoreMissingEffects) {
    EffectsManager::RemoveEffects(this, sourceId, ignoreMissingEffects);
}

void EffectReceiver::RemoveAllEffects() {
    // Walks a copy, because each removal comes back to OnRemoveEffect and erases from the member
    // list.
    for (const auto& effect : GetAllEffects()) EffectsManager::RemoveEffect(*effect);
}

std::shared_ptr<Effect> EffectReceiver::GetActiveEffect(const std::string& sourceId, int effectIndex) const {
    for (const auto& [effect, view] : effects) {
        if (effect->EffectIndex == effectIndex && effect->SourceData.SourceId == sourceId) return effect;
    }
    return nullptr;
}

std::vector<std::shared_ptr<Effect>> EffectReceiver::GetAllEffects() const {
    std::vector<std::shared_ptr<Effect>> all;
    for (const KeptEffect& kept : effects) all.push_back(kept.effect);
    return all;
}

void EffectReceiver::Keep(std::shared_ptr<Effect> effect) {
    // Read before the pointer is moved away on the next line.
    const Ref<PrefabComponent> view = effect->EffectData.ParticleEffect;
    effects.push_back({std::move(effect), view});
    // Only the first effect with a given template creates the instance; later ones just add to the
    // count that OnRemoveEffect takes.
    if (view && !activeViewEffects.contains(view)) {
        activeViewEffects[view] =
            SpellViews::Attach(view, transform, transform->ToLocal(SpellViews::MiddleOf(*HolderHealth)));
    }
}

void EffectReceiver::OnRemoveEffect(const Effect& effect) {
    // The effect must still be in the list, as the result is used without a check.
    const auto kept = std::ranges::find(effects, &effect, [](const KeptEffect& each) { return each.effect.get(); });
    const Ref<PrefabComponent> view = kept->view;
    effects.erase(kept);
    // Counted after the erase: with two effects on one template, the first removal still finds one
    // and leaves the view, the second finds none and destroys it.
    if (!view || std::ranges::count(effects, view, &KeptEffect::view) > 0) return;

    const PooledRef<PrefabComponent> instance = activeViewEffects.ValueOr(view);
    activeViewEffects.erase(view);
    PrefabsManager::Destroy(instance.Get());
}

}  // namespace brimhold
