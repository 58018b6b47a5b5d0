#pragma once

#include <string>

#include "battle/spells/modificators/ModificatorData.h"

namespace brimhold {

class Modificators;

/// The spell changes that this battle's cards give to each ability. Their owner is the ability's source id. They reach
/// a casting building at once, and a unit when it is spawned.
class CardsUnitModificators {
public:
    /// With the owner whose cards changed.
    static inline StaticEvent<const std::string&> OnUpdateModifications;

    /// Replaces what the same card gave before.
    void AddModificator(const std::string& ownerUniqueId, int cardId, ModificatorMainData data);
    /// The same for every level of the owner's card.
    std::string GetSourceId(const std::string& ownerUniqueId, int cardId);
    /// A unit also learns each spell that it does not know yet. `modificators` may be empty.
    void ApplyModificators(Ref<Modificators> modificators, const std::string& ownerUniqueId) const;

private:
    OrderedMap<std::string, ModificatorMainData> sourceIdToModificator;
    OrderedMap<std::string, OrderedMap<int, std::string>> ownerCardsToSourceId;
};

}  // namespace brimhold
