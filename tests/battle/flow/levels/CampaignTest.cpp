/*
 * Checks how a single running level number is turned into a location, a scene, a difficulty and a
 * reward. The fixture replaces the campaign with three small locations, so the expected values can
 * be worked out by hand. Tests set the current level and then ask the managers, which read it from
 * the save, so SetLevel has to come before each query.
 */
#include "battle/flow/levels/GameManager.h"
#include "battle/flow/levels/LevelConfigGenerator.h"
#include "battle/flow/levels/LevelsManager.h"
#include "battle/flow/levels/LocationLevelManager.h"
#include "save/SaveLoadDataManager.h"
#include "support/GameTest.h"

namespace brimhold {
namespace {

class CampaignTest : public GameTest {
protected:
    // The locations hold 5, 5 and 10 levels, so 1020 covers levels 0 to 4, 1021 covers 5 to 9 and
    // 1030 covers 10 to 19.
    CampaignTest() {
        AddEntities(R"(
            1020: {Type: Location, LocationLevelDataComponent: {LevelCount: 5, LevelName: A, LocationEnemies: [1]}}
            1021: {Type: Location, LocationLevelDataComponent: {LevelCount: 5, LevelName: B, LocationEnemies: [2, 3]}}
            1030: {Type: Location, LocationLevelDataComponent: {LevelCount: 10, LevelName: C}})");
    }
};

TEST_F(CampaignTest, LevelsAreDealtToLocationsAndTheLastRepeats) {
    const struct {
        int level;
        LocationLevel place;
        const char* scene;
    } cases[] = {
        {0, {1020, 0}, "A"}, {4, {1020, 4}, "A"}, {7, {1021, 2}, "B"}, {19, {1030, 9}, "C"}, {25, {1030, 9}, "C"}};
    // The place is what remains after the earlier locations: level 7 - 5 = 2 in 1021, and 19 - 10
    // = 9 in 1030. Level 25 is past the end and stays on that last place.
    for (const auto& c : cases) {
        EXPECT_EQ(LocationLevelManager::GetCurrentLocationIdAndLevelIndex(c.level), c.place) << c.level;
        LevelsManager::SetLevel(c.level);
        EXPECT_EQ(LevelsManager::GetLevelSceneName(), c.scene) << c.level;
    }
    // An id that no location has falls back to the first one.
    EXPECT_EQ(LocationLevelManager::GetLocationLevelDataComponent(77).LevelName, "A");
}

TEST_F(CampaignTest, ALevelGrowsWithItsPlaceAndItsLocation) {
    const struct {
        int level;
        float budget, pressure, multiplier, reward;
    } cases[] = {{0, 300, 2, 1, 100}, {5, 300, 2, 2, 110}, {13, 1400, 2.9f, 4, 186}, {16, 2500, 3.1f, 4, 252}};
    // The multiplier doubles with each location: 1, 2, 4. The rewards fit 100, plus 10 for each
    // location passed, plus 6 for every 100 of budget above 300. Level 16 gives 100 + 20 + 132 =
    // 252.
    for (const auto& c : cases) {
        LevelsManager::SetLevel(c.level);
        const LevelConfig config = LevelConfigGenerator::GetLevelConfig();
        EXPECT_EQ(config.AllUnitsPower, c.budget) << c.level;
        EXPECT_EQ(config.StartPlayerPressureMultiplier, c.pressure) << c.level;
        EXPECT_EQ(config.UnitsPowerMultiplier, c.multiplier) << c.level;
        EXPECT_EQ(config.ExperienceReward, c.reward) << c.level;
    }
    LevelsManager::SetLevel(6);
    EXPECT_THAT(LevelConfigGenerator::GetLevelConfig().AvailableEnemies, testing::ElementsAre(2, 3));
}

TEST_F(CampaignTest, ANegativeStoredLevelReadsAsTheFirst) {
    // Written straight to the save, past SetLevel, to stand for a damaged value.
    SaveLoadDataManager::Save("LevelsManager_CurrentLevel", -3);
    EXPECT_EQ(LevelsManager::CurrentLevel(), 0);
}

TEST_F(CampaignTest, TheLevelTablesLoopAndMarkMilestones) {
    const struct {
        int level, id, softCount;
        const char* bonusScene;
    } cases[] = {{4, 4, 50, ""}, {5, 2, 50, "Level6b"}, {9, 3, 300, ""}, {12, 3, 75, "Level3b"}};
    // The ids fit a table that runs up to 4 and then repeats 2, 3, 4, so level 5 has id 2 while 9
    // and 12 both have 3. Level 9, the tenth, is the milestone that pays 300.
    for (const auto& c : cases) {
        LevelsManager::SetLevel(c.level);
        EXPECT_EQ(LevelsManager::GetLevelId(), c.id) << c.level;
        EXPECT_EQ(LevelsManager::GetSoftCount(), c.softCount) << c.level;
        EXPECT_EQ(LevelsManager::GetBonusLevelSceneName(), c.bonusScene) << c.level;
    }
}

TEST_F(CampaignTest, ABonusLevelDoesNotMoveTheCampaignOn) {
    LevelsManager::SetLevel(4);
    EXPECT_TRUE(LevelsManager::IsNextLevelBonus());
    // The type is set before moving on, which makes the next level a bonus one.
    GameManager::SetBonusLevelType(BonusLevelType::Speed);
    LevelsManager::SetNextLevel();
    // The 5 is still the number of level index 4 and the suffix marks the bonus. Had the campaign
    // moved on, it would be 6.
    EXPECT_EQ(LevelsManager::GetLevelNameIndex(), "5_b");
    // One bonus level must not lead straight to another.
    EXPECT_FALSE(LevelsManager::IsNextLevelBonus());
}

}  // namespace
}  // namespace brimhold
