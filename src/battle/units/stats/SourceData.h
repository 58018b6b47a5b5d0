#pragma once

#include <string>

#include "battle/units/vitals/HealthType.h"
#include "core/Prelude.h"

namespace brimhold {

class Health;
class Modificators;

/// Who causes a hit or an effect, and how strong they were when it was last asked. It travels by value.
struct SourceData {
    SourceData() = default;
    /// `additionalPower` is a percentage.
    SourceData(std::string sourceId, Ref<Health> health, bool canCrit = false, int additionalPower = 0);

    /// Reads the power, and the crit values if it can crit, afresh from the source. Without one it keeps them.
    void UpdatePower();
    /// Counts from the next `UpdatePower`.
    void SetAdditionalPower(float percent) { AdditionalPower = percent / 100; }

    // Both are empty without a source.
    Ref<SceneObject> SourceObject() const;
    Ref<brimhold::Modificators> Modificators() const;

    /// Effects are kept and removed under this id.
    std::string SourceId;
    Ref<Health> SourceHealth;
    /// The source's side when the record was made.
    brimhold::HealthType HealthType = brimhold::HealthType::None;
    /// Multiplies damage.
    float Power = 0;
    bool CanCrit = false;
    // Both in percent.
    float CritChance = 0;
    float CritPower = 0;
    /// A fraction, on top of the source's own power.
    float AdditionalPower = 0;
};

}  // namespace brimhold
