#pragma once

#include <string>
#include <vector>

#include "battle/spells/records/EffectData.h"

namespace brimhold {

// clang-format off
/// Which value of a spell is changed. `FullEffect` adds or replaces whole rows.
enum class ModificatorType {
    None, SpellDataDuration, SpellDataAttackType, SpellDataTargetsCount, SpellDataCooldown, EffectDataValue,
    EffectDataDuration, FullEffect, SpellDataSecondRadius, SpellZoneRadius,
};
ENGINE_ENUM(ModificatorType,
    None, SpellDataDuration, SpellDataAttackType, SpellDataTargetsCount, SpellDataCooldown, EffectDataValue,
    EffectDataDuration, FullEffect, SpellDataSecondRadius, SpellZoneRadius)
// clang-format on

/// Which of several replacements wins; without a preference, the first.
enum class ReplaceType { None, HigherValue, LowerValue };
ENGINE_ENUM(ReplaceType, None, HigherValue, LowerValue)

/// One change to a spell: a replacement, an addition, or with `IsPercent` a fraction to grow by.
struct ModificatorData {
    ModificatorType Type = ModificatorType::None;
    float Value = 0;
    bool IsPercent = false;
    bool Replace = false;
    ReplaceType ReplaceResolveType = ReplaceType::None;
    /// The `UniqueEffectId` of the row whose value or duration is changed.
    std::string UniqueId;
    /// The rows of a `FullEffect`.
    std::vector<EffectData> Effects;

    // Authoring mistakes: a row id where none is read, none where one is needed, and rows that cannot be merged.
    bool IsVisibleUniqueIdErrorMessage() const;
    bool IsVisibleUniqueIdErrorMessage2() const;
    bool IsVisibleEffectCorrectDataErrorMessage() const;

    ENGINE_RECORD(ModificatorData, (Type, Value, IsPercent, Replace, ReplaceResolveType, UniqueId, Effects))
};

/// What one level of a card does to one spell.
struct ModificatorMainData {
    int SpellId = 0;
    std::vector<ModificatorData> Modificators;
    std::string Description;

    ENGINE_RECORD(ModificatorMainData, (SpellId, Modificators, Description))
};

/// An entity's changes to several spells.
struct ModificatorsDataList {
    std::vector<ModificatorMainData> Modificators;

    ENGINE_RECORD(ModificatorsDataList, (Modificators))
};

}  // namespace brimhold
