#pragma once

#include <string>
#include <vector>

#include "battle/flow/cards/CardsSave.h"
#include "core/Prelude.h"

namespace brimhold {

/// The player's collection of cards between battles. A battle offers only unlocked cards, each up to its level here.
/// Every list comes in the order of the design data.
class CardsManager {
public:
    using CardIds = std::vector<int>;
    using CardsByAbility = OrderedMap<int, CardIds>;

    static inline StaticEvent<int> OnUnlockNewCard;

    /// Runs by itself at the first use.
    static void Initialization();
    static void LoadSave();
    static void Save();
    static void CheckDefaultCards();

    /// Unlocks it at its highest level, unless the player has it.
    static void UnlockCard(int cardId, bool needEvent = true);
    /// Ignored for a card that is locked.
    static void SetCardLevel(int cardId, int level);
    /// Null for a locked card. The next unlock moves the records.
    static const CardSave* GetCardSave(int cardId);
    /// 0 for a locked card.
    static int GetCardLevel(int cardId);

    static const CardIds& GetAllMainCards();
    static CardIds GetAllBuildingCards(int buildingId);
    static CardsByAbility GetAllAbilitiesCards(int buildingId);
    static CardIds GetAllBuildingAndAbilityCards(int buildingId);

    // These two leave out a card that is saved at level 0...
    static CardIds GetUnlockedMainCards();
    static CardsByAbility GetUnlockedAbilitiesCards(int buildingId);
    // ...and these two do not.
    static CardIds GetUnlockedBuildingCards(int buildingId);
    static CardIds GetUnlockedBuildingAndAbilityCards(int buildingId);

    /// What the next pick gives to a card that has been picked `cardLevel` times.
    static std::string GetCardDescription(int cardId, int cardLevel);
};

}  // namespace brimhold
