#pragma once

#include "core/Prelude.h"

namespace brimhold {

/// Rates each kind of enemy by the damage a second it takes to kill one before it reaches the wall.
class EnemyPowerCalculator : public Component {
public:
    static constexpr float PATH_LENGHT = 25;

    // Copies of the spawner's budget, for developers to watch.
    float StartPower = 0;
    float LeftPower = 0;

    /// Empty between levels.
    static Ref<EnemyPowerCalculator> Instance();

    void Initialization();
    static void SetDefaults();

    /// From the entity's own health and speed, before any level multiplier.
    static float GetUnitPower(int unitId);
    /// Whether the kind has the health and the speed that its power needs; logged when not.
    static bool CanPrice(int unitId);

    /// The power of an average enemy, by which slowing and pushing are valued.
    static float& OneUnitMediumHps();
    /// The seconds that an average unit takes to cross the field.
    static float& MediumPathTime();

private:
    void OnUpdate() override;

    OrderedMap<int, float> UnitPowerById;

    ENGINE_COMPONENT(EnemyPowerCalculator, Component, ())
};

}  // namespace brimhold
