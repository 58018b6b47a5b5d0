#pragma once

#include "core/Prelude.h"

namespace brimhold {

/// Scales a unit's health and power to the place where it was spawned, or to the master who summoned it.
class CharacteristicsPowerMultiplier : public Component {
public:
    float AdditionalHealthMultiplierPerTier = 0;
    float Multiplier = 1;
    float ZoneNetWorthMultiplier = 0;
    float UnitZoneResourceCapacityMultiplier = 0;

    /// The unit's multiplier, which is added if it has none.
    static Ref<CharacteristicsPowerMultiplier> Of(Ref<SceneObject> unit);
    static bool IsCanMultiplied(int characteristicId);

    void ApplyMultiplier();

private:
    void OnStart() override { ApplyMultiplier(); }

    ENGINE_COMPONENT(CharacteristicsPowerMultiplier, Component,
                     (AdditionalHealthMultiplierPerTier, Multiplier, ZoneNetWorthMultiplier,
                      UnitZoneResourceCapacityMultiplier))
};

}  // namespace brimhold
