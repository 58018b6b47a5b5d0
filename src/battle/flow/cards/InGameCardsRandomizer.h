#pragma once

#include <string>
#include <vector>

#include "battle/flow/cards/InGameCards.h"

namespace brimhold {

struct DrawnCard {
    std::string subHolderUniqueId;
    int cardId = 0;
};

struct MainDraw {
    std::vector<DrawnCard> cards;
    std::vector<int> buildings;
};

/// The rules of a draw. Every card that is below its cap and not ignored is equally likely.
class InGameCardsRandomizer {
public:
    using CardIds = std::vector<int>;
    static constexpr int CardsPerDraw = 3;

    struct Mix {
        int buildings = 0;
        int cards = 0;

        bool operator==(const Mix&) const = default;
    };

    /// How many of the available buildings and cards a main draw of `size` takes.
    static Mix MainDrawMix(int size, Mix available, bool includeCreateBuilding, bool includeMainCards);

    static MainDraw Get3MainCards(const InGameCards& holder, bool includeCreateBuilding, bool includeMainCards,
                                  const CardIds& ignoredCards = {}) {
        return TempFullRandomMain3Cards(holder, CardsPerDraw, includeCreateBuilding, includeMainCards, ignoredCards);
    }
    static std::vector<DrawnCard> Get3BuildingsCards(const InGameCards& holder, const CardIds& ignoredCards = {}) {
        return TempFullRandomCardsWithUnique(holder, CardsPerDraw, ignoredCards);
    }

    static MainDraw TempFullRandomMain3Cards(const InGameCards& holder, int cardsCount, bool includeCreateBuilding,
                                             bool includeMainCards, const CardIds& ignoredCards = {});
    static std::vector<DrawnCard> TempFullRandomCards(const InGameCards& holder, int cardsCount,
                                                      const CardIds& ignoredCards = {});
    /// The same draw, since a sub-holder never owns a card twice.
    static std::vector<DrawnCard> TempFullRandomCardsWithUnique(const InGameCards& holder, int cardsCount,
                                                                const CardIds& ignoredCards = {}) {
        return TempFullRandomCards(holder, cardsCount, ignoredCards);
    }

    static bool IsCardIgnored(int cardId, const CardIds& ignoredCards) { return Contains(ignoredCards, cardId); }
};

}  // namespace brimhold
