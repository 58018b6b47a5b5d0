/*
 * Decides what a draw contains: it gathers candidates, settles how many of each kind to take, then
 * shuffles and cuts. A main draw balances buildings and cards through `MainDrawMix`, while a
 * building draw takes cards alone. The holder is only read, so a card that was offered but not
 * taken can come up again.
 */
#include "battle/flow/cards/InGameCardsRandomizer.h"

#include "battle/flow/InGameManager.h"
#include "battle/flow/buildings/BuildingsUpgradeSaveManager.h"
#include "battle/flow/buildings/InGameBuilding.h"
#include "battle/flow/buildings/InGameBuildingManager.h"
#include "battle/flow/cards/CardsManager.h"
#include "battle/flow/cards/CardsManagerData.h"

namespace brimhold {
namespace {

constexpr int BuildingsBesideCards = 2;

std::vector<DrawnCard> Candidates(const InGameCards& holder, const std::vector<int>& ignoredCards) {
    std::vector<DrawnCard> candidates;
    for (const auto& [subHolderId, levels] : holder.CardsLevel) {
        for (const auto& [cardId, level] : levels) {
            // A card saved at level 0 stops here too, since 0 >= 0; the building lists do not
            // filter it out earlier.
            if (level >= CardsManager::GetCardLevel(cardId)) continue;
            if (InGameCardsRandomizer::IsCardIgnored(cardId, ignoredCards)) continue;
            candidates.push_back({holder.HolderToUniqueId.at(subHolderId), cardId});
        }
    }
    return candidates;
}

std::vector<int> BuildableBuildings() {
    std::vector<int> buildings;
    if (!InGameManager::InGameBuildingManager()->IsAvailableForCreateBuilding()) return buildings;

    for (const int buildingId : BuildingsUpgradeSaveManager::GetUnlockedBuildings()) AddUnique(buildings, buildingId);
    if (CardsManagerData::Get().IdenticalBuildings) return buildings;

    for (const Ref<InGameBuilding>& built : InGameBuildingManager::BuildingsOnField()) {
        // `AddUnique` left each id in the list once, so one removal takes a standing building out.
        RemoveFirst(buildings, built->BuildingId);
    }
    return buildings;
}

template <class T>
std::vector<T> PickAtRandom(std::vector<T> list, int count) {
    Random::Shuffle(list);
    // Shuffling before the cut makes the kept part a random choice. A count above the list's size
    // keeps the whole list.
    list.resize(std::clamp(count, 0, CountOf(list)));
    return list;
}

}  // namespace

InGameCardsRandomizer::Mix InGameCardsRandomizer::MainDrawMix(int size, Mix available, bool includeCreateBuilding,
                                                              bool includeMainCards) {
    const int share = std::min(size, BuildingsBesideCards);
    Mix mix;
    // With both kinds included and enough of each, a draw of 3 takes 2 buildings and 1 card.
    // Without main cards, buildings may fill all 3 places.
    if (includeCreateBuilding) mix.buildings = std::clamp(includeMainCards ? share : size, 0, available.buildings);
    if (includeMainCards) mix.cards = std::clamp(size - mix.buildings, 0, available.cards);

    // Buildings stand in for missing cards only when there are plenty to choose from.
    const bool hasPlenty = available.buildings > share + 1;
    // With 5 buildings and no cards, 2 becomes 3 - 0 = 3. With 3 buildings, 3 > 2 + 1 fails and
    // the draw stays at 2.
    if (hasPlenty && mix.buildings == share) mix.buildings = std::clamp(size - mix.cards, 0, available.buildings);
    return mix;
}

MainDraw InGameCardsRandomizer::TempFullRandomMain3Cards(const InGameCards& holder, int cardsCount,
                                                         bool includeCreateBuilding, bool includeMainCards,
                                                         const CardIds& ignoredCards) {
    std::vector<DrawnCard> cards = Candidates(holder, ignoredCards);
    std::vector<int> buildings = BuildableBuildings();
    const Mix mix =
        MainDrawMix(cardsCount, {CountOf(buildings), CountOf(cards)}, includeCreateBuilding, includeMainCards);
    // The lists are moved from only now, after `MainDrawMix` has used their sizes.
    return {PickAtRandom(std::move(cards), mix.cards), PickAtRandom(std::move(buildings), mix.buildings)};
}

std::vector<DrawnCard> InGameCardsRandomizer::TempFullRandomCards(const InGameCards& holder, int cardsCount,
                                                                  const CardIds& ignoredCards) {
    return PickAtRandom(Candidates(holder, ignoredCards), cardsCount);
}

}  // namespace brimhold
