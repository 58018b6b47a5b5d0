/*
 * Charges gems for a re-roll and settles a tapped card: it blocks the window, plays the selection
 * and reports the choice to analytics.
 */
#include "battle/flow/cards/OneOfThreeCardsWindow.h"

#include "battle/flow/buildings/InGameBuildingManager.h"
#include "services/analytics/Analytics.h"
#include "services/stock/StaticIds.h"
#include "services/stock/Stock.h"

namespace brimhold {

ENGINE_REGISTER(OneOfThreeCardsWindow)

void OneOfThreeCardsWindow::PayForReRoll() {
    Stock::Take(StaticIds::Gem, ReRollCost);
}

void OneOfThreeCardsWindow::OnCardButtonClick(int index, const InGameCardData& cardData) {
    Block();
    PlaySelection(index);
    // A new building is reported with the number of buildings on the field at the moment of the
    // tap.
    if (cardData.IsCreateBuildingCard) {
        Analytics::OnOneOfThreeCardBuildingSet(cardData.BuildingId, CountOf(InGameBuildingManager::BuildingsOnField()));
    } else {
        Analytics::OnOneOfThreeCardSet(cardData.CardId, cardData.AbilityId);
    }
}

}  // namespace brimhold
