/*
 * Checks the progress a player keeps between battles: which buildings are open, the level of each
 * ability slot, and which cards are unlocked. The fixture supplies two small buildings with their
 * cards and writes the announcements into heard, so tests can compare the stored state as well as
 * the order of events. Saved data is loaded at first use, so a save has to be planted before the
 * first query.
 */
#include "battle/flow/buildings/BuildingsUpgradeSaveManager.h"
#include "battle/flow/cards/CardsManager.h"
#include "core/ApplicationLoader.h"
#include "save/SaveLoadDataManager.h"
#include "support/GameTest.h"

namespace brimhold {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Upgrades = BuildingsUpgradeSaveManager;

constexpr int Barracks = 1, Tower = 2;

class BuildingProgress : public GameTest {
protected:
    BuildingProgress() {
        AddEntities(R"(
CardsManagerData: {AllMainCards: [30, 31], DefaultCards: [30], DefaultBuildings: [1]}
1:
  BuildingDataComponent: {MainResource: 1042, Abilities: [10, 11, 12], DefaultCards: [20, 21]}
  CardsListDataComponent: {Cards: [20, 23]}
2: {BuildingDataComponent: {Abilities: [12, 11, 10], DefaultCards: [22]}}
10: {AbilityComponentData: {MaxLevel: 5}, CardsListDataComponent: {Cards: [21, 22, 20]}}
11: {AbilityComponentData: {MaxLevel: 5}, CardsListDataComponent: {Cards: [22]}}
12: {AbilityComponentData: {MaxLevel: 5}}
20: {Description: Plain, CardDataComponent: {MaxLevel: 3, Levels: [{Description: First}, {}]}}
21: {from: 20}
22: {from: 20}
23: {from: 20}
30: {CardDataComponent: {MaxLevel: 2}}
31: {from: 30}
)");
        Upgrades::OnOpenNewBuilding.Add([this](int id) { heard.push_back(fmt::format("open {}", id)); });
        Upgrades::OnChangeLevel.Add([this](int id) { heard.push_back(fmt::format("level {}", id)); });
        Upgrades::OnUnlockLAbilityIndex.Add([this](int, int slot) { heard.push_back(fmt::format("slot {}", slot)); });
        CardsManager::OnUnlockNewCard.Add([this](int id) { heard.push_back(fmt::format("card {}", id)); });
    }

    // Writes the stored levels directly, past SetLevel with its cap and its announcements.
    static void SetLevels(std::vector<int> levels) { Upgrades::GetBuildingSave(Barracks).UpgradesLevels = levels; }

    std::vector<std::string> heard;
};

TEST_F(BuildingProgress, ANewPlayerHasTheDefaultBuildingsAndCards) {
    EXPECT_FALSE(Upgrades::IsOpen(Tower));
    EXPECT_THAT(Upgrades::GetUnlockedBuildings(), ElementsAre(Barracks));
    EXPECT_THAT(Upgrades::GetLevels(Barracks), ElementsAre(1, 0, 0));
    EXPECT_THAT(CardsManager::GetUnlockedMainCards(), ElementsAre(30));
    // A card is unlocked at its MaxLevel, which is 2 here.
    EXPECT_EQ(CardsManager::GetCardLevel(30), 2);
    // The default building's cards are announced, but neither the building itself nor main card 30
    // is.
    EXPECT_THAT(heard, ElementsAre("card 20", "card 21"));
}

TEST_F(BuildingProgress, OpeningAndUpgradingAreAnnouncedOnceAndOutliveTheRun) {
    Upgrades::Initialization();
    heard.clear();

    Upgrades::OpenBuilding(Tower);
    Upgrades::OpenBuilding(Tower);
    Upgrades::SetLevel(Tower, 1, 1);
    Upgrades::SetLevel(Tower, 0, 9);
    // The number after "level" is the building's id. The second opening is silent. "slot 1" comes
    // with the step from 0 to 1, while slot 0 already stood at 1 and so brings no "slot".
    EXPECT_THAT(heard, ElementsAre("open 2", "card 22", "level 2", "slot 1", "level 2"));

    ApplicationLoader::CallSaveEvent();
    Restart();
    EXPECT_THAT(Upgrades::GetUnlockedBuildings(), ElementsAre(Barracks, Tower));
    // The 9 asked for was cut to the ability's MaxLevel of 5.
    EXPECT_THAT(Upgrades::GetLevels(Tower), ElementsAre(5, 1, 0));
    EXPECT_EQ(CardsManager::GetCardLevel(22), 3);
}

TEST_F(BuildingProgress, StoredLevelsThatAreMissingOrShortAreCompleted) {
    SaveLoadDataManager::Save(BuildingsSaveData::SAVE_KEY, std::string(R"({"Buildings":[
        {"IsOpen":true,"BuildingId":1,"UpgradesLevels":[4]},
        {"IsOpen":true,"BuildingId":2,"UpgradesLevels":null},
        {"BuildingId":3}]})"));

    EXPECT_THAT(Upgrades::GetLevels(Barracks), ElementsAre(4, 0, 0));
    EXPECT_THAT(Upgrades::GetLevels(Tower), ElementsAre(1, 0, 0));
    // Three slots are filled in although the fixture defines no building 3.
    EXPECT_THAT(Upgrades::GetLevels(3), ElementsAre(1, 0, 0));
    EXPECT_TRUE(Upgrades::IsOpen(Tower));
}

TEST_F(BuildingProgress, PricesAndPowersGrowWithSlotAndLevel) {
    const struct {
        std::vector<int> levels;
        int slot, gold, resource, mainPower;
        float slotPower;
    } cases[] = {
        {{1, 0, 0}, 0, 180, 17, 40, 0},
        {{1, 0, 0}, 1, 220, 20, 40, -40},
        {{2, 1, 0}, 0, 250, 24, 140, 40},
        {{3, 2, 1}, 2, 400, 37, 320, 0},
    };
    for (const auto& c : cases) {
        SetLevels(c.levels);
        // 1042 is the MainResource set for building 1. From the same levels slot 1 costs 220 gold
        // and slot 0 costs 180, yet mainPower is 40 in both rows, as it depends on the levels and
        // not on the slot.
        EXPECT_THAT(Upgrades::GetCost(Barracks, c.slot), ElementsAre(Cost{25, c.gold}, Cost{1042, c.resource}));
        EXPECT_EQ(Upgrades::TempGetCost(Barracks, c.slot), Upgrades::GetCost(Barracks, c.slot));
        EXPECT_EQ(Upgrades::GetBuildingMainPower(Barracks), c.mainPower);
        EXPECT_EQ(Upgrades::TempGetAbilitiesPower(Barracks, c.slot), c.slotPower);
    }
}

TEST_F(BuildingProgress, ASlotThatNoBuildingHasIsRefused) {
    Upgrades::SetLevel(Barracks, 3, 1);
    EXPECT_EQ(Upgrades::GetLevel(Barracks, Upgrades::AbilityIdToIndex(Barracks, 99)), 0);
    EXPECT_THAT(Upgrades::GetLevels(Barracks), ElementsAre(1, 0, 0));
    // One error is for slot 3 and one for the unknown ability 99, which reads as level 0.
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(BuildingProgress, OnlyABuildingsOwnCardsCountAsUnlockedAtLevelZero) {
    Upgrades::Initialization();
    CardsManager::SetCardLevel(20, 0);
    CardsManager::SetCardLevel(30, 0);

    // The building's own cards come first, then those of its abilities in slot order, with repeats
    // left out.
    EXPECT_THAT(CardsManager::GetAllBuildingAndAbilityCards(Barracks), ElementsAre(20, 23, 21, 22));
    EXPECT_THAT(CardsManager::GetUnlockedBuildingAndAbilityCards(Barracks), ElementsAre(20, 21));
    EXPECT_THAT(CardsManager::GetUnlockedBuildingCards(Barracks), ElementsAre(20));
    // At level 0 card 20 drops out of ability 10's list, though it still counts as the building's
    // own. Card 22 is locked because the tower is closed. Ability 11 keeps an empty entry, while
    // 12 has no card list and gets none.
    EXPECT_THAT(CardsManager::GetUnlockedAbilitiesCards(Barracks),
                ElementsAre(Pair(10, ElementsAre(21)), Pair(11, ElementsAre())));
    EXPECT_THAT(CardsManager::GetUnlockedMainCards(), ElementsAre());
}

TEST_F(BuildingProgress, ALevelWithoutATextOfItsOwnShowsTheCards) {
    EXPECT_EQ(CardsManager::GetCardDescription(20, 0), "First");
    EXPECT_EQ(CardsManager::GetCardDescription(20, 1), "Plain");
    // Levels count from 0 here, so 2 lies past the two listed and falls back to the card's text as
    // well.
    EXPECT_EQ(CardsManager::GetCardDescription(20, 2), "Plain");
}

}  // namespace
}  // namespace brimhold
