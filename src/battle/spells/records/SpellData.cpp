/*
 * Copies one spell's views and effects onto another, and flags a spell whose endless rows, those
 * with a Duration below 0, would outlast it.
 */
#include "battle/spells/records/SpellData.h"

#include "data/pool/PrefabComponent.h"

namespace brimhold {

ENGINE_REGISTER(SpellData)

void SpellData::OnCopy(const SpellData& componentData) {
    // Everything else, the sounds included, keeps its own value.
    SpellViewData = componentData.SpellViewData;
    Effects = componentData.Effects;
}

bool SpellData::IsVisibleDurationErrorMessage() const {
    return DontRemoveEffectOnEnd &&
           std::ranges::any_of(Effects, [](const EffectData& row) { return row.Duration < 0; });
}

}  // namespace brimhold
