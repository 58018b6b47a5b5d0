#pragma once

#include "battle/spells/views/SpellViews.h"

namespace brimhold {

/// A pooled object that takes a spell to its targets: a projectile, a chain of them or a zone. It may hold one view,
/// and however it leaves the field, nothing of this use reaches the next.
class SpellCarrier : public Component {
public:
    /// Throws when the template is missing or carries no `T`.
    template <class T>
    static T& Take(Ref<PrefabComponent> prefab, Vec3 position) {
        return *SpellViews::Place(prefab, position)->object->Get<T>();
    }

    /// The view goes when the carrier does.
    void SetSpellEffect(Ref<PrefabComponent> view);

protected:
    /// Lets go of the view, which fades out if it can.
    void CheckSpellEffectDestroy();
    /// The view, if it is still held, vanishes at once.
    void ReturnToPool();
    /// Forgets the present use. It can run twice in a row.
    virtual void ResetPrefab() = 0;

private:
    void OnDisable() final;
    Ref<PrefabComponent> DetachSpellEffect();

    PooledRef<PrefabComponent> spellEffect;

    ENGINE_COMPONENT(SpellCarrier, Component, ())
};

}  // namespace brimhold
