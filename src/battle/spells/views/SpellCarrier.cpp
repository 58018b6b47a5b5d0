/*
 * Owns at most one view and lets go of it in two ways: CheckSpellEffectDestroy lets it fade, while
 * OnDisable removes it at once. Both take it through DetachSpellEffect, which empties the field
 * first, so whichever runs second finds nothing to do.
 */
#include "battle/spells/views/SpellCarrier.h"

#include "battle/units/views/ParticleOnHitBehaviour.h"
#include "data/pool/PrefabsManager.h"

namespace brimhold {

void SpellCarrier::SetSpellEffect(Ref<PrefabComponent> view) {
    CheckSpellEffectDestroy();
    spellEffect = view;
}

void SpellCarrier::CheckSpellEffectDestroy() {
    const Ref<PrefabComponent> view = DetachSpellEffect();
    if (!view) return;
    if (const auto fade = view->object->Get<ParticleOnHitBehaviour>()) {
        fade->OnHit();
    } else {
        PrefabsManager::Destroy(view);
    }
}

void SpellCarrier::ReturnToPool() {
    // Cleans up while the object is still out of the pool. If Destroy disables it afterwards, the
    // cleanup runs again, which ResetPrefab has to bear.
    OnDisable();
    PrefabsManager::Destroy(object);
}

void SpellCarrier::OnDisable() {
    ResetPrefab();
    PrefabsManager::Destroy(DetachSpellEffect());
}

Ref<PrefabComponent> SpellCarrier::DetachSpellEffect() {
    const PooledRef<PrefabComponent> view = std::exchange(spellEffect, {});
    // Set but no longer valid means that something else has already returned the view.
    if (view.IsSet() && !view && !object->IsBeingDestroyed()) Log::Error("SpellEffect already in pool");
    if (!view || view->object->IsBeingDestroyed()) return {};
    // Off its parent, a fading view can stay in sight after the carrier has gone.
    view->transform->SetParent({});
    return view.Get();
}

}  // namespace brimhold
