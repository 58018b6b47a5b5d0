#pragma once

#include <string>

#include "battle/units/stats/SourceData.h"
#include "data/records/AbilityComponentData.h"

namespace brimhold {

/// One ability slot of a building in the running battle.
struct InGameAbilityData {
    int AbilityId = 0;
    /// The card holder of its building.
    std::string HolderUniqueId;
    /// Its spells and units carry this id, and its cards are kept under it.
    brimhold::SourceData SourceData;
    int DefaultCount = 1;
    int InGameCardsAdditionalCount = 0;
    AbilityComponentData ComponentData;

    /// Casts or units for each activation on the die's face.
    int UseCount() const { return SaturatingAdd(DefaultCount, InGameCardsAdditionalCount); }
    void SetAdditionalPower(float percent) { SourceData.SetAdditionalPower(percent); }
};

}  // namespace brimhold
