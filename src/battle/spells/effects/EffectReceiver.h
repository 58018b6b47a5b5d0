#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/spells/records/EffectData.h"
#include "battle/units/stats/SourceData.h"
#include "data/objects/ObjectRegistry.h"
#include "data/pool/PooledRef.h"

namespace engine {
class Collider;
}  // namespace engine

namespace brimhold {

class Effect;
class Mana;
class Shield;
struct SpellData;

/// The hit collider of a unit, on a child of it, and the only way in for effects. It keeps the lasting ones and shows
/// their views, until they end or the unit dies or leaves the field.
class EffectReceiver : public Component {
public:
    /// The one on its own object unless content links another.
    Ref<Collider> collider;

    Ref<Health> HolderHealth;
    // A unit may lack these two.
    Ref<Mana> HolderMana;
    Ref<Shield> HolderShield;

    /// The health behind a hit collider; empty for any other collider.
    static Ref<Health> HolderOf(Ref<Collider> collider);
    /// The receiver behind a hit collider, as long as its unit can be hit.
    static Ref<EffectReceiver> OfLiving(Ref<Collider> collider);

    void Initialization();
    void EnableCollider();
    void DisableCollider();
    /// Whether its unit is alive and on the field.
    bool CanReceive() const;

    /// Applies the rows in order. With `dontRemoveEffectOnEnd` they outlast their aura or their caster.
    void AddEffects(const std::vector<EffectData>& effectsList, SourceData sourceData,
                    bool dontRemoveEffectOnEnd = false, InGameAdditionalEffectData inGameAdditionalEffectData = {},
                    const RegistryObject& additionalData = {});
    /// Applies the spell's rows and shows its impact.
    void TakeHit(const SpellData& spell, const SourceData& sourceData,
                 InGameAdditionalEffectData inGameAdditionalEffectData = {});
    void RemoveEffects(const std::string& sourceId, bool ignoreMissingEffects);

    /// Null when none is kept there.
    std::shared_ptr<Effect> GetActiveEffect(const std::string& sourceId, int effectIndex) const;
    std::vector<std::shared_ptr<Effect>> GetAllEffects() const;

private:
    friend class EffectsManager;

    struct KeptEffect {
        std::shared_ptr<Effect> effect;
        /// The template that it asked for when it came; its row may name another by now.
        Ref<PrefabComponent> view;
    };

    void OnCreate() override { Initialization(); }
    void OnDisable() override { RemoveAllEffects(); }
    void RemoveAllEffects();
    void Keep(std::shared_ptr<Effect> effect);
    void OnRemoveEffect(const Effect& effect);

    std::vector<KeptEffect> effects;
    /// By template: effects that name the same one share an instance.
    OrderedMap<Ref<PrefabComponent>, PooledRef<PrefabComponent>> activeViewEffects;
    bool isInitialized = false;

    ENGINE_COMPONENT(EffectReceiver, Component, (collider))
};

}  // namespace brimhold
