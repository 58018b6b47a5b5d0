/*
 * Keeps hit points in two forms, the current amount and its share of the maximum, and publishes
 * changes to the bars and listeners. `ChangeHealth` takes an amount through resistance, shield and
 * limits, then raises its events and checks for death. When the maximum changes, the amount is
 * rebuilt from the share, so code that alters one form must keep the other in step. Death comes in
 * two kinds: a real one zeroes both forms and informs quests, while a technical one only sets the
 * death state and raises `OnDeath`. Regeneration and delayed healing stop for the dead.
 */
#include "battle/units/vitals/Health.h"

#include "battle/spells/casting/SpellCaster.h"
#include "battle/spells/effects/EffectReceiver.h"
#include "battle/spells/modificators/Modificators.h"
#include "battle/units/animation/AnimatorHolder.h"
#include "battle/units/bars/HealthBar.h"
#include "battle/units/bars/HealthBarColor.h"
#include "battle/units/movement/MoveBase.h"
#include "battle/units/stats/Characteristics.h"
#include "battle/units/vitals/Shield.h"
#include "core/ApplicationLoader.h"
#include "core/DelegateExtensions.h"
#include "core/FrameUpdateEvent.h"
#include "data/objects/IDComponent.h"
#include "data/pool/PrefabComponent.h"
#include "engine/render/ParticleEmitter.h"
#include "save/SaveLoadDataManager.h"

namespace brimhold {
namespace {

constexpr float AutoHealDelay = 3.5f;
constexpr float FullBarLingers = 0.5f;
constexpr auto PercentKey = "_Percent";
constexpr auto ValueKey = "_Value";

}  // namespace

ENGINE_REGISTER(Health)
ENGINE_OPERATIONS(Health, RestoreHealth, Death, TechnicDeath, SetAutoHealState, SetImmortal, SetNonTarget)

template <class Action>
void Health::ForEachBar(Action action) {
    if (healthBar) action(*healthBar);
    if (healthBarCanvas) action(*healthBarCanvas);
}

void Health::OnCreate() {
    if (GetInTargetDistanceMultiplier == 0) Log::Error("GetInTargetDistanceMultiplier == 0");
    if (!effectReceiver) effectReceiver = object->GetInChildren<EffectReceiver>();
    if (!spellCaster) spellCaster = object->GetInChildren<SpellCaster>();
    if (!move) move = object->Get<MoveBase>();

    Characteristics()->OnUpdate.Add(this, &Health::OnUpdateCharacteristics);
    // Read once by hand, since the subscription above reports only later changes.
    regenerationValue = Characteristics()->GetCharacteristic(CharacteristicIds::HealthRegeneration);
    if (saveKey.empty()) {
        RestoreHealth();
    } else {
        Load();
        ApplicationLoader::SaveEvent.Add(this, &Health::Save);
    }
    FrameUpdateEvent::OnSecondTick.Add(this, &Health::Regeneration);
    // Needed after `Load`, which may restore only the share: this turns it into hit points and
    // gives the bars their maximum.
    FollowMaxHealth();

    initialized = true;
    OnInitialization.Raise();
}

void Health::OnDestroy() {
    autoHealDelay.Cancel();
    OnDestroyHealth.Raise(this);
}

Ref<Characteristics> Health::Characteristics() const {
    return object->Get<brimhold::Characteristics>();
}

float Health::MaxHealth() const {
    return Characteristics()->GetCharacteristic(CharacteristicIds::MaxHealth);
}

void Health::SetHealthType(brimhold::HealthType side) {
    HealthType = side;
    object->tag = side == HealthType::Ally ? "Ally" : "Enemy";
}

void Health::SetProtection(bool& flag, bool value) {
    // `std::exchange` returns the old value, so setting a flag to what it already is raises no
    // event.
    if (std::exchange(flag, value) == value) return;
    (value ? OnStartNonTarget : OnEndNonTarget).Raise(this);
}

HealthChange Health::ChangeHealth(float count, Ref<SceneObject> source, DamageType damageType) {
    if (isDeath || (count < 0 && immortal)) return {};

    // Example: -50 against 20 resistance becomes -40, and a shield of 10 leaves -30. A unit with
    // 20 hit points drops to 0, so the returned delta is -20, while `OnChangeHealth` reports -30.
    const float change = PassThroughShield(GetDamageCount(count, damageType));
    const float before = currentHealth;
    currentHealth = std::max(std::min(before + change, MaxHealth()), 0.0f);
    const float delta = currentHealth - before;
    if (delta > 0 && healEffect) healEffect->Play();
    if (delta < 0) ReactToDamage(delta, source);

    // Set before `OnChangeHealth` and the death check, so that their listeners can already ask who
    // struck.
    lastHitSource = source;
    OnChangeHealth.Raise(change, object, source);
    PublishHealth();
    CheckHealth();

    // Each change that gets this far restarts the wait, so healing comes 3.5 seconds after the
    // last one. It follows `CheckHealth`, so a unit that has just died gets no new timer.
    autoHealDelay.Cancel();
    if (autoHeal && !isDeath) autoHealDelay = DelayCallManager::DelayCall(this, &Health::RestoreHealth, AutoHealDelay);
    return {delta, isDeath};
}

float Health::GetDamageCount(float count, DamageType damageType) const {
    if (damageType == DamageType::None) return count;
    const int resistance =
        damageType == DamageType::Physic ? CharacteristicIds::PhysicalResistance : CharacteristicIds::MagicResistance;
    // Resistance is a percentage: 25 turns -40 into -30.
    return count * (1 - Characteristics()->GetCharacteristic(resistance) / 100);
}

float Health::PassThroughShield(float change) {
    // Read before the shield is updated, because the remainder is worked out from the old
    // capacity. With a capacity of 30, a change of -50 lets -20 through, and one of -20 lets
    // nothing through.
    const float capacity = shield ? shield->CurrentShieldCapacity() : 0;
    if (change >= 0 || capacity == 0) return change;
    shield->UpdateShieldCapacity(change);
    return std::min(change + capacity, 0.0f);
}

void Health::ReactToDamage(float delta, Ref<SceneObject> source) {
    if (reactOnHit && Characteristics::HasPushPower(source)) SetTrigger("Hitted");
    OnSomeDamaged.Raise(this, GetID(object), delta, source);
}

void Health::RestoreHealth() {
    currentHealth = MaxHealth();
    healthPercent = 1;
    OnChangeHealth.Raise(currentHealth, object, nullptr);
    PublishHealth();
    ForEachBar([](HealthBarBase& bar) { bar.Hide(FullBarLingers, false); });
}

void Health::Regeneration() {
    if (isDeath || regenerationValue <= 0) return;
    // Moves the hit points and the bars without raising `OnChangeHealth` or restarting the delayed
    // healing.
    currentHealth = std::min(currentHealth + regenerationValue, MaxHealth());
    PublishHealth();
}

void Health::OnUpdateCharacteristics(const std::vector<int>& ids) {
    if (Contains(ids, CharacteristicIds::MaxHealth)) FollowMaxHealth();
    if (Contains(ids, CharacteristicIds::HealthRegeneration)) {
        regenerationValue = Characteristics()->GetCharacteristic(CharacteristicIds::HealthRegeneration);
    }
}

void Health::FollowMaxHealth() {
    const float maxHealth = MaxHealth();
    // Keeps the share, not the amount: 50 of 100 becomes 100 of 200.
    currentHealth = maxHealth * healthPercent;
    ForEachBar([&](HealthBarBase& bar) {
        bar.SetMaxValue(maxHealth);
        if (isDeath) {
            bar.SetValue(currentHealth);
        } else {
            bar.UpdateValue(currentHealth);
        }
    });
}

void Health::PublishHealth() {
    ForEachBar([this](HealthBarBase& bar) { bar.UpdateValue(currentHealth); });
    // With a maximum of zero there is no share to compute, so the last one stays.
    if (const float maxHealth = MaxHealth(); maxHealth != 0) healthPercent = currentHealth / maxHealth;
}

void Health::CheckHealth() {
    if (currentHealth <= 0) Death();
}

void Health::Death() {
    if (isDeath) return;
    isTechnicDeath = false;
    currentHealth = 0;
    // Else a later change of the maximum would hand the corpse its hit points back.
    healthPercent = 0;
    autoHealDelay.Cancel();
    // The state changes before any event is raised, so a listener that hurts the unit again or
    // calls `Death` gets an immediate return instead of a second death.
    SetDeathState(true);
    // Also ahead of the events, so that quest listeners already see `CanComplete` refuse another
    // kill.
    isKilled = true;
    ForEachBar([](HealthBarBase& bar) { bar.Hide(0, true); });

    DelegateExtensions::SafeInvoke(OnDeath, this);
    DelegateExtensions::SafeInvoke(OnSomeDeath, this, GetID(object));
    OnQuestKill.Raise(object);
    OnDeathSceneEvent.Raise();
    SetTrigger("Death");
}

void Health::TechnicDeath() {
    if (isDeath) return;
    isTechnicDeath = true;
    autoHealDelay.Cancel();
    SetDeathState(true);
    DelegateExtensions::SafeInvoke(OnDeath, this);
    isTechnicDeath = false;
}

void Health::DieWhenParked() {
    // A unit that died for real leaves `TechnicDeath` at its first check, so parking its body
    // raises no second `OnDeath`.
    if (const auto prefab = object->Get<PrefabComponent>()) prefab->OnAddToPoolEvent.Add(this, &Health::TechnicDeath);
}

void Health::SetDeathState(bool dead) {
    isDeath = dead;
    if (!effectReceiver) return;
    if (dead) {
        effectReceiver->DisableCollider();
    } else {
        effectReceiver->EnableCollider();
    }
}

void Health::Revive() {
    // Hit points are not touched here. After a real death they are still zero, so the caller has
    // to fill them separately, for example with `RestoreHealth`.
    SetDeathState(false);
    if (shield) shield->Clear();
}

void Health::SetTrigger(std::string_view name) {
    if (const auto holder = object->Get<AnimatorHolder>()) holder->SetTrigger(name);
}

void Health::Load() {
    if (SaveLoadDataManager::Contains(saveKey + PercentKey)) {
        // Only the share is read, so a maximum that changed between sessions still gives a fitting
        // amount.
        healthPercent = SaveLoadDataManager::Load<float>(saveKey + PercentKey);
    } else {
        RestoreHealth();
    }
}

void Health::Save() {
    SaveLoadDataManager::Save(saveKey + PercentKey, healthPercent);
    SaveLoadDataManager::Save(saveKey + ValueKey, currentHealth);
}

}  // namespace brimhold
