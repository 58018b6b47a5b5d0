#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"

namespace brimhold {

enum class HolderType { Main, Building };

/// A card holder: the cards that the battle itself or one building can offer, with the levels they have reached. They
/// are grouped in sub-holders; the first is the holder itself, and a building adds one for each ability.
class InGameCards {
public:
    InGameCards(int holderId, std::string holderUniqueId, HolderType holderType)
        : HodlerType(holderType), HolderId(holderId), HolderUniqueId(std::move(holderUniqueId)) {}

    /// Adds a sub-holder with its cards at level 0. A second one with the same id is logged and refused.
    void AddHolder(int holderId, const std::string& holderUniqueId, const std::vector<int>& cards);

    const HolderType HodlerType;
    const int HolderId;
    const std::string HolderUniqueId;

    OrderedMap<int, std::string> HolderToUniqueId;
    OrderedMap<std::string, int> UniqueIdToHolder;
    /// By sub-holder, then by card.
    OrderedMap<int, OrderedMap<int, int>> CardsLevel;
};

}  // namespace brimhold
