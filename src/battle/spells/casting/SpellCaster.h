#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "battle/spells/casting/SpellCast.h"
#include "battle/spells/casting/SpellCooldowns.h"
#include "battle/units/combat/BattleUnitState.h"
#include "data/objects/ObjectRegistry.h"

namespace brimhold {

class AnimatorHolder;
class AuraHolder;
class BattleUnitBase;
class Mana;
class SpellRegistryObjects;
class TriggerHolder;

/// Casts the spells of a unit or a building. It checks cooldown, mana and target, plays the cast if the spell has an
/// animation, and hands the spell to the strategy of its attack type. A refused cast costs and shows nothing.
///
/// A cast with an animation waits for the body to be free, plays until the clip's "Hit" or the end of its jump,
/// releases the spell, and ends when the body is free again. There is at most one at a time.
class SpellCaster : public Component {
public:
    /// A cast that has not ended by then is ended by force.
    static constexpr float MAX_CAST_DURATION = 5;

    /// A cast that the limit ends, heard just before its error line is written.
    struct Timeout {
        const SpellCast& cast;
        /// The error line, word for word.
        std::string_view line;
        /// Its caster lay knocked down for so long that it stood for less than the limit: the fall used the time up,
        /// and nothing in the cast is stuck.
        bool isAfterFall;
    };
    static inline StaticEvent<const Timeout&> OnCastTimeout;

    // Both with the spell's id. The pulses of an aura do not count as casts.
    Event<int> OnEndCooldown;
    Event<int> OnCastSpell;
    Event<> OnStartAnimation;
    /// However the cast ended.
    Event<> OnEndAnimation;

    /// Releases the spell now. Without a `target` the caster looks for one.
    bool CastSpell(int spellId, SourceData sourceData, const std::optional<SpellTarget>& target = {},
                   CastOptions options = {});
    /// True when the cast was accepted or, for a spell without an animation, released.
    bool StartCastSpellWithAnimation(int spellId, const SourceData& sourceData,
                                     const std::optional<SpellTarget>& target = {}, CastOptions options = {});
    void StopCasting();
    /// Null while it is not casting.
    const SpellCast* CurrentSpellCast() const { return currentSpellCast.get(); }
    /// The same cast for as long as it is kept, also after it has ended: for telling one cast from the next.
    std::weak_ptr<const SpellCast> WatchCurrentSpellCast() const { return currentSpellCast; }

    float GetLeftCoolDownTime(int spellId) const { return cooldowns.SecondsLeft(spellId); }
    void AddCoolDown(int spellId, const SpellData& spellData);
    void RemoveAllCooldowns() { cooldowns.Clear(); }

    // Whoever has no mana at all casts for free.
    static bool IsEnoughMana(float manaCount, Ref<Mana> mana);
    static bool TrySpendMana(float manaCount, Ref<Mana> mana);

    static bool CanUseThisTarget(const SpellTarget& target, const SpellData& spellData);
    /// Ends what this source keeps on the caster itself.
    void RemoveEffectOrAuraBySourceId(const std::string& sourceId);
    RegistryObject GetAdditionalData(int spellId) const;
    Ref<Transform> SpellStartTransform() const { return spellStartTransform ? spellStartTransform : transform; }
    static void PlaySpellSound(const std::string& soundName);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void ListenToAnimation();
    void OnAnimationEvent(const std::string& eventName);
    void OnSetState(BattleUnitState state);
    void OnDeath();
    void SaveCooldowns() { cooldowns.Save(saveKey); }

    /// The spell as this source casts it; none when the cast must be refused whatever the target.
    std::optional<SpellData> ReadySpell(int spellId, const SourceData& sourceData, CastOptions options) const;
    /// The given target, or else those in range; none when they will not do.
    std::optional<SpellTarget> ChooseTarget(const SpellData& spell, const SourceData& sourceData,
                                            const std::optional<SpellTarget>& given) const;
    bool StartAura(int spellId, const SpellData& spell, const SourceData& sourceData);
    bool Deliver(int spellId, const SpellData& spell, const SourceData& sourceData,
                 const std::optional<SpellTarget>& given);
    void ShowDirectedProjectiles(const SpellData& spell, const SpellTarget& target) const;
    void ShowRelease(const SpellData& spell) const;

    void CastAction();
    bool PlaceZoneInAdvance(SpellCast& cast);
    void ShowCastStart(const SpellData& spell) const;
    void ReleaseCurrentCast();
    void UpdateCurrentCast();
    bool IsKnockedDown() const;

    /// Where projectiles start; the caster's own object unless given.
    Ref<Transform> spellStartTransform;
    Ref<AuraHolder> auraHolder;
    Ref<brimhold::SpellRegistryObjects> SpellRegistryObjects;
    /// Unless empty, the cooldowns are saved under it.
    std::string saveKey;

    Ref<Health> casterHealth;
    Ref<AnimatorHolder> animatorHolder;
    Ref<TriggerHolder> triggerHolder;
    Ref<BattleUnitBase> battleUnitBase;
    SpellCooldowns cooldowns;
    /// Shared, because a step of the cast may end it and must still finish.
    std::shared_ptr<SpellCast> currentSpellCast;

    ENGINE_COMPONENT(SpellCaster, Component, (spellStartTransform, auraHolder, SpellRegistryObjects, saveKey))
};

}  // namespace brimhold
