/*
 * Carries out abilities. `UseAbility` multiplies the die's count by the ability's own and either
 * spawns units at once or schedules casts through `Attack`. Each delayed `Cast` chooses a target
 * by the damage already promised, adds its own promise in `EnemyManager` and starts the spell.
 * That shared list of promises is what spreads the shots of all buildings over the enemies.
 */
#include "battle/flow/abilities/AbilityManager.h"

#include "battle/flow/InGameManager.h"
#include "battle/flow/army/PlayerUnitSpawner.h"
#include "battle/flow/enemies/EnemyManager.h"
#include "battle/spells/casting/SpellCaster.h"
#include "battle/spells/records/SpellData.h"
#include "battle/units/vitals/Health.h"
#include "core/DelayCallManager.h"
#include "data/entities/EntitiesDataManager.h"

namespace brimhold {
namespace {

constexpr int LongestShortSeries = 4;
constexpr float ShortSeriesSeconds = 1;
constexpr float LongSeriesSeconds = 1.4f;
/// More than any enemy has, which takes it off the list for the casts that follow.
constexpr float OverwhelmingDamage = 99999;

// Filled on demand by `GetDefaultSpellDamage`, as every cast asks for it.
PerRun<OrderedMap<int, float>> spellDefaultDamageCount;

/// The first enemy that will outlive what is on its way to it, or else the first that can be hurt at all.
Ref<Health> ChooseTarget() {
    Ref<Health> fallback;
    for (const auto& [enemy, promised] : EnemyManager::GetTargetsForAttack()) {
        if (!enemy || enemy->IsDeath() || enemy->Immortal()) continue;
        // With 100 health and 60 promised, 40 remain and the enemy is chosen; with 100 promised it
        // can only be the fallback.
        if (enemy->CurrentHealth() - promised > 0) return enemy;
        if (!fallback) fallback = enemy;
    }
    return fallback;
}

void Cast(const AbilityComponentData& ability, Ref<Health> building, const SourceData& source) {
    const Ref<Health> enemy = ChooseTarget();
    // With nobody to hurt the cast is lost; it is not put off.
    if (!enemy) return;

    // An estimate from the spell's first effect and the source's power; cards that change the
    // spell are not counted.
    float promise = AbilityManager::GetDefaultSpellDamage(ability.SpellId) * source.Power;
    if (ability.TargetSettings == TargetSettings::TryDifferentTargets) promise += OverwhelmingDamage;
    // Promised before the spell starts, so that the next cast already reckons with it.
    EnemyManager::AddPredictableDamage(enemy, promise);

    building->spellCaster->StartCastSpellWithAnimation(ability.SpellId, source, SpellTarget(enemy),
                                                       {.ignoreMana = true});
}

}  // namespace

void AbilityManager::UseAbility(Ref<Health> health, const InGameAbilityData& ability, int cubeCount) {
    const AbilityComponentData& data = ability.ComponentData;
    // A face count of 3 and a use count of 2 make 6 units or casts.
    const int count = SaturatingMultiply(cubeCount, ability.UseCount());
    switch (data.Type) {
        case AbilityType::Spawn:
            InGameManager::PlayerUnitSpawner()->SpawnUnits(data.SpawnUnitId, count, ability.SourceData);
            break;
        case AbilityType::UseSpell: Attack(data, health, ability.SourceData, count); break;
    }
    // Raised once per use, with the die's own count and not the multiplied one.
    OnUseAbility.Raise(ability, cubeCount);
}

void AbilityManager::Attack(const AbilityComponentData& abilityData, Ref<Health> health, SourceData sourceData,
                            int count) {
    if (count <= 0) return;

    // Works on this call's own copy, so the whole series shares the power of this moment.
    sourceData.UpdatePower();
    // Four casts come 1 / 4 = 0.25 s apart, five come 1.4 / 5 = 0.28 s apart. A longer series is
    // packed more tightly instead of lasting longer.
    const float spacing =
        (count > LongestShortSeries ? LongSeriesSeconds : ShortSeriesSeconds) / static_cast<float>(count);
    for (int cast = 0; cast < count; ++cast) {
        // The lambda copies the ability data and the source, though the first arrives by
        // reference, so a late cast does not depend on the caller's objects.
        DelayCallManager::DelayCall(
            health.Get(), [=] { Cast(abilityData, health, sourceData); }, spacing * static_cast<float>(cast));
    }
}

float AbilityManager::GetDefaultSpellDamage(int spellId) {
    if (const float* known = spellDefaultDamageCount->Find(spellId)) return *known;

    const std::vector<EffectData>& effects = EntitiesDataManager::GetComponent<SpellData>(spellId).Effects;
    // A spell without effects is remembered as 0 and promises no damage of its own.
    return (*spellDefaultDamageCount)[spellId] = effects.empty() ? 0 : effects.front().Value;
}

}  // namespace brimhold
