/*
 * The card is looked up only on enabling, so a unit already on the field keeps its look until it
 * is enabled again.
 */
#include "battle/units/feedback/UnitVisualChangeByCard.h"

#include "battle/units/feedback/TempUnitsVisualChangesManager.h"

namespace brimhold {

ENGINE_REGISTER(UnitVisualChangeByCard)

void UnitVisualChangeByCard::OnEnable() {
    visualObject->SetActive(TempUnitsVisualChangesManager::IsHasCard(abilityId, cardId));
}

}  // namespace brimhold
