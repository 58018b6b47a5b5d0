/*
 * Registers the modificator records and checks authored entries for mistakes; each check returns
 * true when its message should show.
 */
#include "battle/spells/modificators/ModificatorData.h"

#include "data/pool/PrefabComponent.h"

namespace brimhold {

ENGINE_REGISTER(ModificatorMainData)
ENGINE_REGISTER(ModificatorsDataList)

bool ModificatorData::IsVisibleUniqueIdErrorMessage() const {
    return Type == ModificatorType::FullEffect && !UniqueId.empty();
}

bool ModificatorData::IsVisibleUniqueIdErrorMessage2() const {
    // Only these two types look up a row by id, so only they need one.
    const bool changesRow = Type == ModificatorType::EffectDataValue || Type == ModificatorType::EffectDataDuration;
    return changesRow && UniqueId.empty();
}

// A nameless row could not be merged, since AddOrReplaceEffects matches rows by id.
bool ModificatorData::IsVisibleEffectCorrectDataErrorMessage() const {
    const auto isNameless = [](const EffectData& row) { return row.UniqueEffectId.empty(); };
    return Type == ModificatorType::FullEffect && (Effects.empty() || std::ranges::any_of(Effects, isNameless));
}

}  // namespace brimhold
