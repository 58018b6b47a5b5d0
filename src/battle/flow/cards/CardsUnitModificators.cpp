/*
 * Keeps one source id for each pair of owner and card, and the latest spell change under that id.
 * `AddModificator` stores a change before announcing it; `ApplyModificators` puts the owner's
 * changes on one object.
 */
#include "battle/flow/cards/CardsUnitModificators.h"

#include "battle/spells/modificators/Modificators.h"
#include "battle/units/combat/UnitSpellUse.h"
#include "battle/units/stats/SourceIdManager.h"

namespace brimhold {

void CardsUnitModificators::AddModificator(const std::string& ownerUniqueId, int cardId, ModificatorMainData data) {
    sourceIdToModificator[GetSourceId(ownerUniqueId, cardId)] = std::move(data);
    OnUpdateModifications.Raise(ownerUniqueId);
}

std::string CardsUnitModificators::GetSourceId(const std::string& ownerUniqueId, int cardId) {
    std::string& sourceId = ownerCardsToSourceId[ownerUniqueId][cardId];
    // Indexing creates a blank entry for a new pair, so an empty string means that no id is
    // registered yet.
    if (sourceId.empty()) sourceId = SourceIdManager::RegisterNewSource("CardsUnitModificators_");
    return sourceId;
}

void CardsUnitModificators::ApplyModificators(Ref<Modificators> modificators, const std::string& ownerUniqueId) const {
    const auto* cards = ownerCardsToSourceId.Find(ownerUniqueId);
    if (!modificators || !cards) return;

    const Ref<UnitSpellUse> spellUse = modificators->object->Get<UnitSpellUse>();
    for (const auto& [cardId, sourceId] : *cards) {
        const ModificatorMainData* data = sourceIdToModificator.Find(sourceId);
        // `GetSourceId` can be called before a change is stored, which leaves an id without data.
        if (!data) continue;

        // The id is the same at every level, so the older change has to go before the new one is
        // added.
        if (modificators->ContainsSourceId(sourceId)) modificators->RemoveModificator(sourceId);
        if (spellUse) spellUse->AddExtraSpell(data->SpellId);
        if (!data->Modificators.empty()) modificators->AddModificator(sourceId, data->SpellId, data->Modificators);
    }
}

}  // namespace brimhold
