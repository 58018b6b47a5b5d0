/*
 * Fills both id maps together, so a sub-holder can be found either way.
 */
#include "battle/flow/cards/InGameCards.h"

namespace brimhold {

void InGameCards::AddHolder(int holderId, const std::string& holderUniqueId, const std::vector<int>& cards) {
    // Checked before any map is touched, so a refused call leaves the levels already reached
    // alone.
    if (HolderToUniqueId.contains(holderId)) {
        Log::Error("HolderToUniqueId already contains {}", holderUniqueId);
        return;
    }
    HolderToUniqueId[holderId] = holderUniqueId;
    UniqueIdToHolder[holderUniqueId] = holderId;

    OrderedMap<int, int>& levels = CardsLevel[holderId];
    for (const int cardId : cards) levels[cardId] = 0;
}

}  // namespace brimhold
