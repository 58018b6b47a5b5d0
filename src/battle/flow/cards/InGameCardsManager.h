#pragma once

#include <string>
#include <vector>

#include "battle/flow/cards/InGameCardData.h"
#include "battle/flow/cards/InGameCards.h"

namespace brimhold {

/// The cards of the running battle: their holders, the draws that a level-up offers, and the taking of one. Nothing of
/// it is saved. A holder id that nobody has is logged, and yields no card.
class InGameCardsManager {
public:
    /// With the card at its new level. Raising a building does not count.
    static inline StaticEvent<const InGameCardData&> OnLevelUp;

    /// Forgets the last battle.
    static void Initialization();
    // Both return the new holder's unique id.
    static std::string AddMainCards(int createBuildingCardId);
    static std::string AddBuildingCards(int buildingId);

    /// Up to three, the buildings first.
    static std::vector<InGameCardData> Get3MainCards(const std::string& holderUniqueId, bool includeCreateBuilding,
                                                     bool includeMainCards, const std::vector<int>& ignoredCards = {});
    /// Up to three of the building's own cards and those of its abilities.
    static std::vector<InGameCardData> Get3BuildingCards(const std::string& holderUniqueId,
                                                         const std::vector<int>& ignoredCards = {});
    static void LevelUpCard(InGameCardData card);

    /// `currentCardHolderId` is the sub-holder that owns the card.
    static InGameCardData CreateCardData(const std::string& holderUniqueId, int currentCardHolderId, int cardId);
    static InGameCardData CreateBuildingCreateCardData(const std::string& holderUniqueId, int buildingId);

    // Null when there is none.
    static InGameCards* GetHolderCardsByUniqueId(const std::string& holderUniqueId);
    static InGameCards* GetHolderCardsById(int holderId);

    // How many cards were taken from building holders, and from the main one.
    static int BuildingLevels();
    static int MainLevels();
};

}  // namespace brimhold
