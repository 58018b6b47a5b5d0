#pragma once

#include <array>

#include "core/Prelude.h"

namespace brimhold {

class Health;
class InGameBuilding;
struct SpellData;

/// Estimates every frame how much damage a second the player's buildings and units can deal. The enemy spawner spends
/// by this figure, so it paces the whole battle. It is overrated most at the start, and follows changes slowly.
class PlayerPowerCalculator : public Component {
public:
    // Where the estimate is heading, with the pressure and without.
    float needDPS = 0;
    float needDpsNoPressure = 0;
    /// By how much the player is overrated at present.
    float PlayerPowerPressureMultiplier = 0;

    /// Keeps its last value between battles.
    static float CurrentDPS();
    float Multiplier() const { return multiplier; }

    void Initialization();
    void UpdateAll();
    /// Moves the estimate a step towards `needDPS`, or all the way.
    void UpdateCurrentDPS(bool smooth);

    float GetBuildingPower(Ref<InGameBuilding> building) const;
    float CalculateAbilityPower(Ref<InGameBuilding> building, int abilityIndex) const;
    static float GetUnitPower(Ref<Health> health);
    /// What one cast is worth in damage, slowing and pushing included.
    static float CalculateSpellPower(const SpellData& spellData);

private:
    void OnUpdate() override;
    void OnSpawnUnit(Ref<Health> health);

    void UpdatePlayerPressure();
    void UpdateCubeSidesCount();
    void UpdatePower();
    float BuildingsPower() const;
    static float ArmyPower();

    /// Scales the estimate and how fast it moves: a location's lever for the pace of its battles.
    float multiplier = 1;

    /// For each ability slot, the mean activation count of its faces of the die.
    std::array<float, 3> diceSideUseCount{1, 1, 1};
    /// By entity id, as the last unit of each kind was when it spawned.
    OrderedMap<int, float> UnitsPower;
    float StartPlayerPowerPressureMultiplier = 2;
    bool isInitialized = false;

    ENGINE_COMPONENT(PlayerPowerCalculator, Component, (multiplier))
};

}  // namespace brimhold
