#pragma once

#include <string>

#include "battle/units/vitals/HealthType.h"
#include "battle/units/vitals/IQuestTarget.h"
#include "core/DelayCallManager.h"
#include "core/Prelude.h"
#include "data/records/DamageType.h"

namespace engine {
class ParticleEmitter;
}

namespace brimhold {

class Characteristics;
class EffectReceiver;
class HealthBar;
class HealthBarColor;
class Modificators;
class MoveBase;
class Shield;
class SpellCaster;

struct HealthChange {
    /// How far the hit points really moved.
    float delta = 0;
    /// Whether this change killed.
    bool dead = false;

    bool operator==(const HealthChange&) const = default;
};

/// The hit points of a unit, a building or the wall, and the one way to hurt or heal it. A hit passes through
/// resistance and the shield, informs the listeners, and at zero kills. Its object also carries `Characteristics`.
class Health : public Component, public IQuestTarget {
public:
    static constexpr std::string_view KillEvent = "Kill";

    /// Every real death, with the entity id of the unit.
    static inline StaticEvent<Ref<Health>, int> OnSomeDeath;
    /// Follows `OnSomeDeath`, for the quests to count as `KillEvent`.
    static inline StaticEvent<Ref<SceneObject>> OnQuestKill;
    /// Every loss of hit points: the unit, its entity id, the change and who caused it.
    static inline StaticEvent<Ref<Health>, int, float, Ref<SceneObject>> OnSomeDamaged;

    /// The amount after resistance and shield but before the limits, this object, and who caused it.
    Event<float, Ref<SceneObject>, Ref<SceneObject>> OnChangeHealth;
    /// Real and technical deaths alike.
    Event<Ref<Health>> OnDeath;
    /// Real deaths only.
    SceneEvent<> OnDeathSceneEvent;
    // Raised when either `Immortal` or `NonTarget` turns on, and off.
    Event<Ref<Health>> OnStartNonTarget;
    Event<Ref<Health>> OnEndNonTarget;
    Event<> OnInitialization;
    Event<Ref<Health>> OnDestroyHealth;

    brimhold::HealthType HealthType = brimhold::HealthType::None;
    float UnitWidth = 1;
    float UnitHeight = 2;
    /// Scales the range within which a search of the shared registry notices this unit.
    float GetInTargetDistanceMultiplier = 1;
    /// Flinch at hits that have push power.
    bool reactOnHit = true;
    /// Only a hero under the player's own control is one.
    bool IsPlayer = false;

    // Any of these may be empty. The first three are found at creation unless content links them.
    Ref<EffectReceiver> effectReceiver;
    Ref<SpellCaster> spellCaster;
    Ref<MoveBase> move;
    Ref<Shield> shield;
    Ref<Modificators> modificators;
    Ref<HealthBar> healthBar;
    Ref<HealthBarColor> healthBarCanvas;

    Ref<brimhold::Characteristics> Characteristics() const;
    float MaxHealth() const;
    float CurrentHealth() const { return currentHealth; }
    /// The share of the maximum that is left; none for the dead, although a technical death keeps the hit points.
    float HealthPercent() const { return isDeath ? 0 : healthPercent; }
    Ref<SceneObject> LastHitSource() const { return lastHitSource; }
    bool Initialized() const { return initialized; }

    bool IsDeath() const { return isDeath; }
    /// Set by a real death, and kept through later lives.
    bool IsKilled() const { return isKilled; }
    /// True only while `OnDeath` is raised for a technical death.
    bool IsTechnicDeath() const { return isTechnicDeath; }

    bool Immortal() const { return immortal; }
    void SetImmortal(bool value) { SetProtection(immortal, value); }
    /// Target searches pass it over.
    bool NonTarget() const { return nonTarget; }
    void SetNonTarget(bool value) { SetProtection(nonTarget, value); }
    void SetHealthType(brimhold::HealthType side);
    void SetAutoHealState(bool value) { autoHeal = value; }

    /// Hurts when `count` is negative and heals when it is positive. The dead ignore both, the immortal the first.
    HealthChange ChangeHealth(float count, Ref<SceneObject> source = {}, DamageType damageType = DamageType::None);
    /// What is left of `count` after resistance.
    float GetDamageCount(float count, DamageType damageType) const;
    /// Fills the hit points, but does not revive.
    void RestoreHealth();

    void Death();
    /// Takes the unit out of the fight without a kill, a reward or an animation.
    void TechnicDeath();
    /// Makes going back to the pool alive a technical death, so that neither this unit nor its enemies take the fight
    /// into its next life.
    void DieWhenParked();
    void CheckHealth();
    /// Sets the flag and the hit collider, and tells nobody.
    void SetDeathState(bool dead);
    /// Begins another life of a pooled unit: it can be hit again, and what was left of its shield is gone.
    void Revive();

    int GetEventValue(std::string_view eventName) const override { return CanComplete(eventName) ? 0 : 1; }
    bool CanComplete(std::string_view eventName) const override { return !(eventName == KillEvent && isKilled); }
    template <class... Subscriber>
    void ProgressTrackerSubscribeOnCompleteEvent(Subscriber... onComplete) {
        OnDeathSceneEvent.Add(onComplete...);
    }
    template <class... Subscriber>
    void ProgressTrackerUnsubscribeOnCompleteEvent(Subscriber... onComplete) {
        OnDeathSceneEvent.Remove(onComplete...);
    }

private:
    void OnCreate() override;
    void OnDestroy() override;

    float PassThroughShield(float change);
    void ReactToDamage(float delta, Ref<SceneObject> source);
    void Regeneration();
    void OnUpdateCharacteristics(const std::vector<int>& ids);
    void FollowMaxHealth();
    void PublishHealth();
    void SetProtection(bool& flag, bool value);
    void SetTrigger(std::string_view name);
    template <class Action>
    void ForEachBar(Action action);

    void Load();
    void Save();

    /// Returns to full health a while after the last change.
    bool autoHeal = false;
    bool immortal = false;
    bool nonTarget = false;
    /// Unless empty, the health is saved under it.
    std::string saveKey;
    Ref<ParticleEmitter> healEffect;

    float currentHealth = 0;
    /// The form in which health survives saves and changes of the maximum.
    float healthPercent = 0;
    float regenerationValue = 0;
    bool initialized = false;
    bool isDeath = false;
    bool isKilled = false;
    bool isTechnicDeath = false;
    Ref<SceneObject> lastHitSource;
    DelayCallManager::DelayCallData autoHealDelay;

    ENGINE_COMPONENT(Health, Component,
                     (HealthType, UnitWidth, UnitHeight, GetInTargetDistanceMultiplier, reactOnHit, autoHeal, immortal,
                      nonTarget, saveKey, healEffect, effectReceiver, spellCaster, move, shield, modificators,
                      healthBar, healthBarCanvas, OnDeathSceneEvent))
};

}  // namespace brimhold
