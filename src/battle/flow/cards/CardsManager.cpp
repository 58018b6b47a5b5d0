/*
 * Answers which cards a building, its abilities or the main draw can use, and at what level. Lists
 * are read from the design data and then filtered against the player's records. Lookups share
 * `FindSave`, so a card without a record reads as locked. `UnlockCard` and `SetCardLevel` change
 * the records without calling `Save`; that is left to the caller.
 */
#include "battle/flow/cards/CardsManager.h"

#include "battle/flow/cards/CardsManagerData.h"
#include "data/entities/EntitiesDataManager.h"
#include "data/records/BuildingRecords.h"
#include "data/records/CardRecords.h"
#include "save/SavedRecord.h"
#include "services/locales/LocalesManager.h"

namespace brimhold {
namespace {

struct State {
    SavedRecord<CardsSave> save{CardsSave::SAVE_KEY};
};
PerRun<State> state{&CardsManager::CheckDefaultCards};

CardSave* FindSave(int cardId) {
    std::vector<CardSave>& cards = state->save->Cards;
    const auto found = std::ranges::find(cards, cardId, &CardSave::CardId);
    return found == cards.end() ? nullptr : &*found;
}

CardsManager::CardIds OnlySaved(CardsManager::CardIds cards) {
    std::erase_if(cards, [](int cardId) { return !FindSave(cardId); });
    return cards;
}

CardsManager::CardIds OnlyWithLevel(CardsManager::CardIds cards) {
    std::erase_if(cards, [](int cardId) { return CardsManager::GetCardLevel(cardId) == 0; });
    return cards;
}

}  // namespace

void CardsManager::Initialization() {
    state.EnsureStarted();
}

void CardsManager::LoadSave() {
    state->save.LoadSave();
    // A loaded save may lack a default card, so the defaults are checked again once the records
    // are replaced.
    CheckDefaultCards();
}

void CardsManager::Save() {
    state->save.Save();
}

void CardsManager::CheckDefaultCards() {
    // `UnlockCard` skips cards that already have a record, so running this again keeps levels that
    // were changed since.
    for (const int cardId : CardsManagerData::Get().DefaultCards) UnlockCard(cardId, false);
}

void CardsManager::UnlockCard(int cardId, bool needEvent) {
    if (FindSave(cardId)) return;
    state->save->Cards.push_back({cardId, EntitiesDataManager::GetComponent<CardDataComponent>(cardId).MaxLevel});
    if (needEvent) OnUnlockNewCard.Raise(cardId);
}

void CardsManager::SetCardLevel(int cardId, int level) {
    if (CardSave* card = FindSave(cardId)) card->Level = level;
}

const CardSave* CardsManager::GetCardSave(int cardId) {
    return FindSave(cardId);
}

int CardsManager::GetCardLevel(int cardId) {
    const CardSave* card = FindSave(cardId);
    return card ? card->Level : 0;
}

const CardsManager::CardIds& CardsManager::GetAllMainCards() {
    return CardsManagerData::Get().AllMainCards;
}

CardsManager::CardIds CardsManager::GetAllBuildingCards(int buildingId) {
    return EntitiesDataManager::GetComponent<CardsListDataComponent>(buildingId).Cards;
}

CardsManager::CardsByAbility CardsManager::GetAllAbilitiesCards(int buildingId) {
    CardsByAbility cards;
    for (const int abilityId : EntitiesDataManager::GetComponent<BuildingDataComponent>(buildingId).Abilities) {
        // An ability without a card list gets no key at all, while one whose list is empty keeps
        // its key.
        if (const auto* list = EntitiesDataManager::FindComponent<CardsListDataComponent>(abilityId)) {
            cards[abilityId] = list->Cards;
        }
    }
    return cards;
}

CardsManager::CardIds CardsManager::GetAllBuildingAndAbilityCards(int buildingId) {
    CardIds all;
    // A card shared by the building and an ability is kept once, at its first position: {1, 2} and
    // {2, 3} give {1, 2, 3}.
    for (const int cardId : GetAllBuildingCards(buildingId)) AddUnique(all, cardId);
    for (const auto& [abilityId, cards] : GetAllAbilitiesCards(buildingId)) {
        for (const int cardId : cards) AddUnique(all, cardId);
    }
    return all;
}

CardsManager::CardIds CardsManager::GetUnlockedMainCards() {
    return OnlyWithLevel(GetAllMainCards());
}

CardsManager::CardsByAbility CardsManager::GetUnlockedAbilitiesCards(int buildingId) {
    CardsByAbility unlocked = GetAllAbilitiesCards(buildingId);
    // Only the lists shrink. An ability whose cards are all locked stays in the map with an empty
    // list.
    for (auto& [abilityId, cards] : unlocked) cards = OnlyWithLevel(std::move(cards));
    return unlocked;
}

CardsManager::CardIds CardsManager::GetUnlockedBuildingCards(int buildingId) {
    return OnlySaved(GetAllBuildingCards(buildingId));
}

CardsManager::CardIds CardsManager::GetUnlockedBuildingAndAbilityCards(int buildingId) {
    return OnlySaved(GetAllBuildingAndAbilityCards(buildingId));
}

std::string CardsManager::GetCardDescription(int cardId, int cardLevel) {
    const std::vector<CardLevelData>& levels = EntitiesDataManager::GetComponent<CardDataComponent>(cardId).Levels;
    // The number of picks so far is the index of the next level. With three levels, 0 reads the
    // first, and 3 is past the end and falls back to the localized text, as does a blank
    // description.
    if (HasIndex(levels, cardLevel) && !levels[cardLevel].Description.empty()) return levels[cardLevel].Description;
    return LocalesManager::LocaleDescriptionEntity(cardId);
}

}  // namespace brimhold
