/*
 * Holds the battle's card holders and carries an offer from draw to pick. `Initialization` has to
 * come before `AddMainCards` and `AddBuildingCards`, since it drops the holders they create. For a
 * draw, `InGameCardsRandomizer` chooses the ids, which are then filled out into `InGameCardData`
 * with the current and highest level. `LevelUpCard` writes the new level back to the holder, where
 * the next draw reads it.
 */
#include "battle/flow/cards/InGameCardsManager.h"

#include <deque>

#include "battle/flow/InGameManager.h"
#include "battle/flow/buildings/BuildingsUpgradeSaveManager.h"
#include "battle/flow/buildings/InGameBuildingManager.h"
#include "battle/flow/buildings/InGameBuildingPlaceManger.h"
#include "battle/flow/cards/CardsManager.h"
#include "battle/flow/cards/InGameCardsRandomizer.h"
#include "battle/units/stats/SourceIdManager.h"

namespace brimhold {
namespace {

struct State {
    /// A new holder does not move the others.
    std::deque<InGameCards> cardsHolders;
    int buildingLevels = 0;
    int mainLevels = 0;
};
PerRun<State> state;

InGameCards& AddCardsHolder(int holderId, std::string_view idPrefix, HolderType type, const std::vector<int>& cards) {
    InGameCards& holder =
        state->cardsHolders.emplace_back(holderId, SourceIdManager::RegisterNewSource(idPrefix), type);
    // Using the same id for the holder and its first sub-holder is what lets `CreateCardData` tell
    // an own card from an ability card.
    holder.AddHolder(holderId, holder.HolderUniqueId, cards);
    return holder;
}

// `field` is a member pointer, so one search serves both the unique id and the number. If two
// holders share a number, the earlier one is found.
template <class Key, class Field>
InGameCards* FindHolder(const Key& key, Field field) {
    const auto found = std::ranges::find(state->cardsHolders, key, field);
    return found == state->cardsHolders.end() ? nullptr : &*found;
}

InGameCards* RequireHolder(const std::string& holderUniqueId) {
    InGameCards* holder = InGameCardsManager::GetHolderCardsByUniqueId(holderUniqueId);
    if (!holder) Log::Error("holderUniqueId dont have a cardsHolder");
    return holder;
}

void AppendOffers(std::vector<InGameCardData>& offers, const InGameCards& holder, const std::vector<DrawnCard>& cards) {
    for (const auto& [subHolderUniqueId, cardId] : cards) {
        // `at` finds the id because the draw took it from this holder's own `HolderToUniqueId`,
        // and `AddHolder` fills both maps.
        const int subHolderId = holder.UniqueIdToHolder.at(subHolderUniqueId);
        offers.push_back(InGameCardsManager::CreateCardData(holder.HolderUniqueId, subHolderId, cardId));
    }
}

}  // namespace

// Pointers and references to the old holders are invalid after this, and both counters are back at
// 0.
void InGameCardsManager::Initialization() {
    *state = State();
}

std::string InGameCardsManager::AddMainCards(int createBuildingCardId) {
    std::vector<int> cards = CardsManager::GetUnlockedMainCards();
    // Buildings to raise are offered through `CreateBuildingCreateCardData`, so their card must
    // not enter the main holder as well.
    RemoveFirst(cards, createBuildingCardId);
    return AddCardsHolder(InGameCardData::MainHolderId, "InGameMainCards_", HolderType::Main, cards).HolderUniqueId;
}

std::string InGameCardsManager::AddBuildingCards(int buildingId) {
    // A default building's cards are unlocked when its progress loads.
    BuildingsUpgradeSaveManager::Initialization();

    InGameCards& holder = AddCardsHolder(buildingId, "InGameBuildingCards_", HolderType::Building,
                                         CardsManager::GetUnlockedBuildingCards(buildingId));
    for (const auto& [abilityId, cards] : CardsManager::GetUnlockedAbilitiesCards(buildingId)) {
        const int slot = BuildingsUpgradeSaveManager::AbilityIdToIndex(buildingId, abilityId);
        // An ability at level 0 or below gets no sub-holder, so this holder cannot offer its
        // cards. The level is read once, while the holder is being built.
        if (BuildingsUpgradeSaveManager::GetLevel(buildingId, slot) <= 0) continue;
        holder.AddHolder(abilityId, SourceIdManager::RegisterNewSource("InGameAbilityCards_"), cards);
    }
    return holder.HolderUniqueId;
}

std::vector<InGameCardData> InGameCardsManager::Get3MainCards(const std::string& holderUniqueId,
                                                              bool includeCreateBuilding, bool includeMainCards,
                                                              const std::vector<int>& ignoredCards) {
    std::vector<InGameCardData> offers;
    const InGameCards* holder = RequireHolder(holderUniqueId);
    if (!holder) return offers;

    const MainDraw draw =
        InGameCardsRandomizer::Get3MainCards(*holder, includeCreateBuilding, includeMainCards, ignoredCards);
    for (const int buildingId : draw.buildings) {
        offers.push_back(CreateBuildingCreateCardData(holderUniqueId, buildingId));
    }
    AppendOffers(offers, *holder, draw.cards);
    return offers;
}

std::vector<InGameCardData> InGameCardsManager::Get3BuildingCards(const std::string& holderUniqueId,
                                                                  const std::vector<int>& ignoredCards) {
    std::vector<InGameCardData> offers;
    if (const InGameCards* holder = RequireHolder(holderUniqueId)) {
        AppendOffers(offers, *holder, InGameCardsRandomizer::Get3BuildingsCards(*holder, ignoredCards));
    }
    return offers;
}

void InGameCardsManager::LevelUpCard(InGameCardData card) {
    if (card.IsCreateBuildingCard) {
        // Only the building id is passed on; the place noted on the offer is not used here.
        InGameManager::InGameBuildingManager()->CreateNewBuilding(card.BuildingId);
        return;
    }
    InGameCards* holder = RequireHolder(card.HolderUniqueId);
    if (!holder) return;

    // A card at 1 of 3 becomes 2, and one at 3 of 3 stays 3. `card` is a copy and counts up from
    // the offer's level, not the holder's, so taking the same offer twice stores the same level
    // again.
    card.Level = std::max(0, std::min(card.Level + 1, card.MaxLevel));
    holder->CardsLevel.at(card.IsAbilityCard ? card.AbilityId : card.HolderId)[card.CardId] = card.Level;
    // Raised after the holder is updated, so a listener that reads levels sees the new one. The
    // counters below do not include this pick yet.
    OnLevelUp.Raise(card);
    ++(card.HolderId == InGameCardData::MainHolderId ? state->mainLevels : state->buildingLevels);
}

InGameCardData InGameCardsManager::CreateCardData(const std::string& holderUniqueId, int currentCardHolderId,
                                                  int cardId) {
    InGameCardData card;
    const InGameCards* holder = RequireHolder(holderUniqueId);
    if (!holder) return card;

    card.CardId = cardId;
    card.HolderId = holder->HolderId;
    card.HolderUniqueId = holderUniqueId;
    // A sub-holder id other than the holder's own belongs to an ability. `LevelUpCard` later uses
    // `AbilityId` to reach the right level table.
    if (currentCardHolderId != holder->HolderId) {
        card.IsAbilityCard = true;
        card.AbilityId = currentCardHolderId;
        card.AbilityUniqueId = holder->HolderToUniqueId.at(currentCardHolderId);
    }
    // The sub-holder must have been added before, or `at` fails. A card missing from it counts as
    // never picked.
    card.Level = holder->CardsLevel.at(currentCardHolderId).ValueOr(cardId);
    card.MaxLevel = CardsManager::GetCardLevel(cardId);
    return card;
}

InGameCardData InGameCardsManager::CreateBuildingCreateCardData(const std::string& holderUniqueId, int buildingId) {
    InGameCardData card;
    const InGameCards* holder = RequireHolder(holderUniqueId);
    if (!holder) return card;

    card.HolderId = holder->HolderId;
    card.HolderUniqueId = holderUniqueId;
    card.IsCreateBuildingCard = true;
    card.BuildingId = buildingId;
    card.MaxLevel = 1;
    // Without a free place the ids keep their defaults, 0 and empty, and the offer is still
    // returned.
    if (const Ref<InGameBuildingPlace> place = InGameManager::InGameBuildingPlaceManger()->GetFreePlace()) {
        card.PlaceId = place->PlaceID;
        card.PlaceUniqueId = place->PlaceUniqueId;
    }
    return card;
}

InGameCards* InGameCardsManager::GetHolderCardsByUniqueId(const std::string& holderUniqueId) {
    return FindHolder(holderUniqueId, &InGameCards::HolderUniqueId);
}

InGameCards* InGameCardsManager::GetHolderCardsById(int holderId) {
    return FindHolder(holderId, &InGameCards::HolderId);
}

int InGameCardsManager::BuildingLevels() {
    return state->buildingLevels;
}

int InGameCardsManager::MainLevels() {
    return state->mainLevels;
}

}  // namespace brimhold
