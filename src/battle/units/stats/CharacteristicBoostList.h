#pragma once

#include <vector>

#include "core/Prelude.h"

namespace brimhold {

/// What one source does to one stat.
struct CharacteristicBoostValue {
    int CharacteristicID = 0;
    float Value = 0;
    /// A fraction: 0.25 adds a quarter, and a negative one is a debuff.
    float PercentValue = 0;

    bool operator==(const CharacteristicBoostValue&) const = default;

    ENGINE_RECORD(CharacteristicBoostValue, (CharacteristicID, Value, PercentValue))
};

/// The stats of a unit, or the bonuses of an item, a card or an effect.
///
/// Content maps each stat's name or id to a flat value, a percentage, or both:
/// `{MaxHealth: 100, MoveSpeed: -30%, Power: [1, 25%]}`.
struct CharacteristicBoostList {
    std::vector<CharacteristicBoostValue> Boosts;

    /// Adds to the boost of the same stat if there is one.
    void AddBoost(const CharacteristicBoostValue& boost);
    void ReadContent(const ContentNode& node);

    ENGINE_RECORD(CharacteristicBoostList, (Boosts))
};

}  // namespace brimhold
