/*
 * Hands the offer to the manager, which works on its own copy.
 */
#include "battle/flow/cards/InGameCardData.h"

#include "battle/flow/cards/InGameCardsManager.h"

namespace brimhold {

void InGameCardData::LevelUpCard() const {
    InGameCardsManager::LevelUpCard(*this);
}

}  // namespace brimhold
