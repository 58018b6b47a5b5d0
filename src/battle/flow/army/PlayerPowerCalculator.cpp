/*
 * Estimates how much damage per second the player can deal and lets `CurrentDPS` drift towards it.
 * Every frame it takes the pressure from the enemy power still left, the use of each slot from the
 * die's faces, and the worth of buildings and army from their spells and units. Buildings count by
 * abilities per cooldown, the army by the power of its living units over the enemies' walking
 * time. The steps of `UpdateAll` feed each other, so their order counts.
 */
#include "battle/flow/army/PlayerPowerCalculator.h"

#include "battle/flow/InGameManager.h"
#include "battle/flow/abilities/InGameAbilityData.h"
#include "battle/flow/army/PlayerUnitSpawner.h"
#include "battle/flow/buildings/InGameBuilding.h"
#include "battle/flow/buildings/InGameBuildingManager.h"
#include "battle/flow/dice/Dice.h"
#include "battle/flow/dice/DiceManager.h"
#include "battle/flow/enemies/EnemyManager.h"
#include "battle/flow/enemies/EnemyPowerCalculator.h"
#include "battle/flow/enemies/EnemySpawner.h"
#include "battle/spells/effects/EffectsManager.h"
#include "battle/spells/modificators/Modificators.h"
#include "battle/spells/records/SpellDataExtensions.h"
#include "battle/units/combat/BattleUnitBase.h"
#include "battle/units/combat/SpawnedUnit.h"
#include "battle/units/combat/UnitSpellUse.h"
#include "battle/units/stats/Characteristics.h"
#include "battle/units/vitals/Health.h"
#include "data/objects/IDComponent.h"

namespace brimhold {
namespace {

constexpr float StartDps = 10;
constexpr float LeastDps = 2;
/// To rise from 0 to a steady target, at multiplier 1.
constexpr float RiseSeconds = 30;
constexpr float LeastPressure = 1.3f;
constexpr float MostPressure = 4;

/// By the share of the die's faces that fire each ability slot.
constexpr std::array SlotWeights{1.0f, 0.66f, 0.32f};
// Added to the cooldown in `CalculateAbilityPower`, so very short cooldowns do not inflate the
// result without bound.
constexpr float LandingSeconds = 0.15f;
/// For a kind of unit of which none has spawned yet.
constexpr float UnknownUnitPower = 15;
constexpr float ArmyWeight = 1.15f;

constexpr float AttackLoopSeconds = 1.5f;
constexpr float UnitDamageWeight = 2.5f;
constexpr float UnitSpellWeight = 0.3f;

constexpr float TickWeight = 0.85f;
constexpr float SlowWeight = 0.7f;
constexpr float PushWeight = 0.3f;
constexpr float BounceWeight = 0.65f;
constexpr float ZoneRadiusWeight = 0.65f;
constexpr float ZoneTickWeight = 0.75f;

struct State {
    float currentDps = 0;
};
PerRun<State> state;

/// What a spell does to one target.
struct Worth {
    float damage = 0;
    float control = 0;
};

// A lasting effect is reckoned as one discounted tick per second plus the one on applying. Value
// 10 over 4 s gives 10 + 4 * 10 * 0.85 = 44, or 34 if the first tick is skipped.
float DamageOf(const EffectData& effect) {
    if (effect.Duration <= 0) return effect.Value;
    return (effect.SkipTickOnAply ? 0 : effect.Value) + effect.Duration * effect.Value * TickWeight;
}

/// The fraction by which an effect changes walking speed, either way.
float SlowOf(const EffectData& effect) {
    const auto* const list = effect.GetComponent<CharacteristicBoostList>();
    if (!list) return 0;
    const auto boost =
        std::ranges::find(list->Boosts, CharacteristicIds::MoveSpeed, &CharacteristicBoostValue::CharacteristicID);
    return boost == list->Boosts.end() ? 0 : std::abs(boost->PercentValue);
}

Worth WorthOf(const std::vector<EffectData>& effects) {
    // Control has no damage of its own, so it is scaled by the health of a medium enemy to be
    // comparable. A slow of 0.5 for 2 s at 40 gives 2 * 0.5 * 40 * 0.7 = 28. Other effect types
    // add nothing.
    const float enemyPower = EnemyPowerCalculator::OneUnitMediumHps();
    Worth worth;
    for (const EffectData& effect : effects) {
        if (Contains(EffectsManager::DamageEffects, effect.Type)) {
            worth.damage += DamageOf(effect);
        } else if (effect.Type == EffectType::CharacteristicChange) {
            worth.control += effect.Duration * SlowOf(effect) * enemyPower * SlowWeight;
        } else if (effect.Type == EffectType::Push) {
            worth.control += std::abs(effect.Value) * enemyPower * PushWeight;
        }
    }
    return worth;
}

/// How many targets beyond the first a cast can be expected to hit.
float ExtraTargetsOf(const SpellData& spell) {
    const auto others = static_cast<float>(spell.TargetsCount - 1);
    // Three targets are two beyond the first: 2 * 0.65 = 1.3.
    if (spell.AttackType == SpellAttackType::Bounce) return std::max(others, 0.0f) * BounceWeight;
    if (spell.AttackType != SpellAttackType::MultiTarget) return 0;
    // Homing shots all land. A fan misses, and all the more when no two of its shots may hit the same enemy.
    if (spell.AutoTarget) return others;
    // For a fan of five shots, the other four count as 2 with one hit per target, or else as 3.2.
    return others * (spell.OneHitPerTarget ? 0.5f : 0.8f);
}

float PiercedTargetsOf(const SpellData& spell) {
    if (spell.PierceCount < 1) return 0;
    // One pierce gives 1.4; from five on it stays at 3, as enemies seldom stand in a longer line.
    const float inLine = 1 + std::min(0.4f * static_cast<float>(spell.PierceCount), 2.0f);
    return inLine * (1 + spell.AdditionalProjectileSizeMultiplier / 5);
}

float ZoneHitsOf(const SpellData& spell) {
    if (spell.AttackType != SpellAttackType::Zone) return 0;
    // With 4 s and a period of 1 s this is about 1 + 0.75 * 4 = 4 ticks. The small addend keeps
    // the divisor above zero when the period is 0.
    const float ticks = 1 + ZoneTickWeight * spell.Duration / (spell.EffectPeriod + 0.0001f);
    return spell.SpellZoneData.RadiusOrRange * ZoneRadiusWeight * ticks;
}

float SpellPowerFor(int spellId, Ref<SceneObject> caster) {
    // Uses the spell as the caster's modificators change it, so its upgrades raise the estimate.
    const SpellData spell = SpellDataExtensions::GetModifiedSpellData(spellId, caster->Get<Modificators>());
    return PlayerPowerCalculator::CalculateSpellPower(spell);
}

}  // namespace

ENGINE_REGISTER(PlayerPowerCalculator)

float PlayerPowerCalculator::CurrentDPS() {
    return state->currentDps;
}

void PlayerPowerCalculator::Initialization() {
    isInitialized = true;
    StartPlayerPowerPressureMultiplier = InGameManager::LevelConfig().StartPlayerPressureMultiplier;
    UnitsPower.clear();
    // The battle starts from this value and moves to the real estimate step by step.
    state->currentDps = StartDps;
    needDPS = 0;
    PlayerUnitSpawner::OnSpawnUnit.AddUnique(this, &PlayerPowerCalculator::OnSpawnUnit);
    UpdateAll();
}

void PlayerPowerCalculator::OnUpdate() {
    // Before `Initialization` the battle's managers may not be there to read.
    if (isInitialized) UpdateAll();
}

void PlayerPowerCalculator::OnSpawnUnit(Ref<Health> health) {
    // Kept by kind of unit, so the latest spawn replaces the value of earlier ones.
    // `CalculateAbilityPower` uses it to rate the abilities that spawn this kind.
    UnitsPower[GetID(health->object)] = GetUnitPower(health);
}

void PlayerPowerCalculator::UpdateAll() {
    // Pressure and face counts go into the power, and the power is the target that the current
    // value moves to. Another order would work with the previous frame's numbers.
    UpdatePlayerPressure();
    UpdateCubeSidesCount();
    UpdatePower();
    UpdateCurrentDPS(true);
}

void PlayerPowerCalculator::UpdatePlayerPressure() {
    const float half = 0.5f * StartPlayerPowerPressureMultiplier;
    // Falls from the full multiplier to half of it as the enemy's remaining power runs out: 3 goes
    // down to 1.5. A multiplier of 2 would end at 1, which the clamp lifts to 1.3.
    const float pressure = half + half * EnemyManager::Spawner()->LeftPowerShare();
    PlayerPowerPressureMultiplier = std::clamp(pressure, LeastPressure, MostPressure);
}

void PlayerPowerCalculator::UpdateCubeSidesCount() {
    using enum DiceFace;
    const auto& counts = InGameManager::DiceManager()->GetMainDice()->GetActivationCounts();
    const auto count = [&](DiceFace face) { return static_cast<float>(counts.at(face)); };
    // One average per slot: three faces for slot 0, two for slot 1, one for slot 2. If every face
    // activates once, each slot gets 1, and `SlotWeights` accounts for how many faces it has.
    diceSideUseCount = {(count(Top) + count(Left) + count(Front)) / 3, (count(Right) + count(Back)) / 2, count(Bottom)};
}

void PlayerPowerCalculator::UpdatePower() {
    if (!InGameManager::InGameBuildingManager()) return;
    // The floor keeps a player without buildings or units from having a target of zero, which
    // would also stop the smoothing, as its step is proportional to the target.
    const float dps = std::max(BuildingsPower() + ArmyPower(), LeastDps);
    needDpsNoPressure = dps * multiplier;
    needDPS = dps * PlayerPowerPressureMultiplier * multiplier;
}

void PlayerPowerCalculator::UpdateCurrentDPS(bool smooth) {
    // A target of 60 at multiplier 1 moves the value by 60 / 30 = 2 per second. Without smoothing
    // it jumps to the target.
    const float step = Time::Delta() * needDPS * multiplier / RiseSeconds;
    state->currentDps = smooth ? MoveTowards(state->currentDps, needDPS, step) : needDPS;
}

float PlayerPowerCalculator::BuildingsPower() const {
    float power = 0;
    float firingsPerSecond = 0;
    for (const Ref<InGameBuilding>& building : InGameManager::InGameBuildingManager()->Buildings) {
        // Such a building has no firing rate, and the division below needs a positive cooldown.
        if (building->Cooldown() <= 0) continue;
        power += GetBuildingPower(building);
        firingsPerSecond += 1 / building->Cooldown();
    }
    // The buildings share one die, which is reckoned to fire once a second at most.
    return power / std::max(firingsPerSecond, 1.0f);
}

float PlayerPowerCalculator::ArmyPower() {
    float power = 0;
    for (const Ref<SpawnedUnit>& unit : InGameManager::PlayerUnitSpawner()->SpawnedUnits()) power += unit->UnitPower;
    // Spreads the army's power over the time enemies take to walk in: 150 over 15 s gives 10,
    // weighted 11.5.
    return power / EnemyPowerCalculator::MediumPathTime() * ArmyWeight;
}

float PlayerPowerCalculator::GetBuildingPower(Ref<InGameBuilding> building) const {
    const std::vector<int> slots = building->GetAvailableAbilityIndexes();
    float power = 0;
    for (const int slot : slots) {
        // Slots must be 0, 1 or 2; `at` throws for others.
        const float weight = diceSideUseCount.at(slot) * SlotWeights.at(slot);
        // Averages over the available slots. Without slots the loop does not run, so nothing is
        // divided by zero.
        power += CalculateAbilityPower(building, slot) * weight / static_cast<float>(slots.size());
    }
    return power;
}

float PlayerPowerCalculator::CalculateAbilityPower(Ref<InGameBuilding> building, int abilityIndex) const {
    const InGameAbilityData* const ability = building->GetInGameAbilityDataByIndex(abilityIndex);
    if (!ability) return 0;
    const AbilityComponentData& design = ability->ComponentData;
    const float power = design.Type == AbilityType::Spawn ? UnitsPower.ValueOr(design.SpawnUnitId, UnknownUnitPower)
                                                          : SpellPowerFor(design.SpellId, building->object);
    // Power 60, used twice, at a cooldown of 2.85 s gives 120 / 3 = 40 per second.
    return power * static_cast<float>(ability->UseCount()) / (building->Cooldown() + LandingSeconds);
}

float PlayerPowerCalculator::GetUnitPower(Ref<Health> health) {
    const Ref<SceneObject> unit = health->object;
    const float attackSpeed = health->Characteristics()->GetCharacteristic(CharacteristicIds::AttackSpeed);
    const float dps = attackSpeed / AttackLoopSeconds * unit->Get<BattleUnitBase>()->GetAutoAttackDamage().damage;

    float spells = 0;
    if (const Ref<UnitSpellUse> spellUse = unit->Get<UnitSpellUse>()) {
        for (const int spellId : spellUse->GetSpells()) spells += SpellPowerFor(spellId, unit);
    }
    // With 100 health and 8 damage per second this is (100 + 8 * 2.5) / 2 = 60, plus 0.3 of the
    // power of its spells.
    return (health->MaxHealth() + dps * UnitDamageWeight) / 2 + UnitSpellWeight * spells;
}

float PlayerPowerCalculator::CalculateSpellPower(const SpellData& spellData) {
    const auto [damage, control] = WorthOf(spellData.Effects);
    const float extraTargets = ExtraTargetsOf(spellData);
    // A value of 0 counts as full power for the further targets, not as none.
    const float extraPower = spellData.AdditionalTargetsEffectPower == 0 ? 1 : spellData.AdditionalTargetsEffectPower;
    const float pierced = PiercedTargetsOf(spellData);
    const float zoneHits = ZoneHitsOf(spellData);

    // Further hits multiply the damage, but only add to the control: an enemy is not slowed twice.
    return damage * (1 + extraTargets * extraPower) * (1 + pierced) * (1 + zoneHits) +
           control * (1 + extraTargets + pierced + zoneHits);
}

}  // namespace brimhold
