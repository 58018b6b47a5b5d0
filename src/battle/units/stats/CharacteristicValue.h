#pragma once

#include <string>

#include "battle/units/stats/CharacteristicBoostList.h"
#include "core/Prelude.h"
#include "data/records/CharacteristicInfo.h"

namespace brimhold {

/// One stat of one unit: the boost that each source gives it, and what they come to.
class CharacteristicValue {
public:
    CharacteristicValue() = default;
    CharacteristicValue(const CharacteristicInfo& info, int characteristicId)
        : characteristicInfo(info), characteristicId(characteristicId) {}

    float Value() const { return value; }
    int CharacteristicId() const { return characteristicId; }

    /// A source boosts a stat once; a second boost is logged and dropped.
    void AddBoost(const std::string& sourceId, const CharacteristicBoostValue& boost);
    void RemoveBoost(const std::string& sourceId);
    /// What a raw value counts as: kept within the stat's limits and, for a resistance, turned into a percentage.
    float CorrectValue(float raw) const;

private:
    void UpdateValue();
    float Debuffed(float boosted) const;

    CharacteristicInfo characteristicInfo;
    int characteristicId = 0;
    OrderedMap<std::string, CharacteristicBoostValue> boosts;
    float value = 0;
};

}  // namespace brimhold
