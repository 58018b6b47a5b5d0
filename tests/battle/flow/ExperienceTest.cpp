/*
 * Checks how kills turn into experience and levels, for the main holder and for buildings. Kills
 * feed experience to the holders, and a level gained by the main one opens a card choice that
 * holds back further levels until it closes. The tests start from a quiet battle and add enemies
 * themselves, so the numbers follow from the kills made.
 */
#include "battle/flow/InGameLevelManager.h"
#include "battle/flow/InGameManager.h"
#include "battle/flow/buildings/InGameBuilding.h"
#include "battle/flow/buildings/InGameBuildingManager.h"
#include "battle/units/vitals/Health.h"
#include "support/LevelTest.h"

namespace brimhold {
namespace {

constexpr int Barracks = 304;

class ExperienceTest : public LevelTest {
protected:
    ExperienceTest() {
        Launch();
        StartQuietBattle();
    }

    static int Experience() { return InGameLevelManager::CurrentExperience(InGameManager::MainHolderUniqueId()); }
    static int Level() { return InGameLevelManager::CurrentMainLevel(); }
    static Ref<InGameBuilding> Build() {
        InGameManager::InGameBuildingManager()->CreateNewBuilding(Barracks);
        // The building just created is taken to be the last in the list.
        return InGameManager::InGameBuildingManager()->Buildings.back();
    }
};

TEST_F(ExperienceTest, ThresholdsStepUpEveryFiveLevels) {
    for (const auto& [level, needed] : {std::pair{0, 20}, {4, 60}, {5, 120}, {10, 320}, {49, 4920}}) {
        EXPECT_EQ(InGameLevelManager::MainNeedExperience().at(level), needed) << level;
    }
}

TEST_F(ExperienceTest, AKillFeedsEveryHolderButLevelsOnlyTheMainOneAndDropsItsSurplus) {
    const std::string building = Build()->HolderUniqueId;
    // This death brings no experience, which is why the building below has 25 from one kill and
    // not 50 from two.
    AddEnemy(Scholar)->TechnicDeath();
    Kill(AddEnemy(Scholar));
    EXPECT_EQ(Level(), 1);
    // The first level needs 20 and the kill brings 25. The 5 left over are dropped instead of
    // counting towards the next level.
    EXPECT_EQ(Experience(), 0);
    EXPECT_TRUE(IsChoosing());
    EXPECT_EQ(InGameLevelManager::CurrentExperience(building), 25);
    EXPECT_EQ(InGameLevelManager::CurrentLevel(building), 0);
}

TEST_F(ExperienceTest, KillsBehindAChoiceLevelUpOnlyOnceItHasClosed) {
    Build();
    for (int kills = 0; kills < 3; ++kills) Kill(AddEnemy(Scholar));
    RunFor(2);
    EXPECT_EQ(Level(), 1);
    // The first kill raised the level and opened the choice. The other two add 2 x 25 = 50, which
    // waits until the cards are gone.
    EXPECT_EQ(Experience(), 50);

    DeclineCards();
    RunFor(1.1f);
    EXPECT_EQ(Level(), 2);
    EXPECT_TRUE(IsChoosing());
}

TEST_F(ExperienceTest, ALevelUpWithNothingToOfferLetsTheBattleGoOn) {
    // No building has been raised here, unlike in the tests above, so there are no cards to offer
    // and no window may hold up the battle.
    Kill(AddEnemy(Scholar));
    EXPECT_EQ(Level(), 1);
    EXPECT_FALSE(IsChoosing());
}

TEST_F(ExperienceTest, FiftyIsTheHighestLevel) {
    for (int checks = 0; checks < 60; ++checks) {
        // More than the largest threshold of 4920, so each check can gain a level. One check gains
        // at most one, and 60 of them would pass 50 if nothing stopped them.
        InGameLevelManager::AddExperience(10000);
        InGameLevelManager::CheckExperience();
        DeclineCards();
    }
    EXPECT_EQ(Level(), 50);
}

}  // namespace
}  // namespace brimhold
