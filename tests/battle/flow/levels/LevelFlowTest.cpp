/*
 * Follows a level from launch through battle and result to the next level or the next launch.
 * Ending a battle records a result, and only a win raises the stored level. The following step
 * swaps the scene for a fresh one. A tap starts a battle, at once or as soon as the level is
 * loaded. Restart with a new Launch stands for closing and reopening the game, so what survives it
 * must have come from the save.
 */
#include "app/StartGame.h"
#include "battle/flow/InGameManager.h"
#include "battle/flow/enemies/EnemySpawner.h"
#include "battle/flow/levels/GameManager.h"
#include "battle/flow/levels/LevelLoader.h"
#include "battle/flow/levels/LevelsManager.h"
#include "battle/flow/levels/TutorialPanel.h"
#include "battle/units/vitals/Health.h"
#include "core/ApplicationLoader.h"
#include "core/PauseManager.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "save/SaveLoadDataManager.h"
#include "services/analytics/AnalyticsSink.h"
#include "support/LevelTest.h"

namespace brimhold {
namespace {

using testing::ElementsAre;

class LevelFlowTest : public LevelTest {
protected:
    LevelFlowTest() { Launch(); }

    void Relaunch() {
        Restart();
        Launch();
    }
    // One kill worth the whole budget of 300 ends the battle as a win.
    void Win() {
        StartQuietBattle();
        Kill(AddEnemy(Runt, 300));
    }
    // There must be a result already, since value() throws on an empty one.
    static const LevelResult& Result() { return GameManager::GetLevelResult().value(); }
};

TEST_F(LevelFlowTest, AWinIsRecordedAnnouncedInOrderAndFollowedByAFreshLevel) {
    std::vector<std::string> heard;
    // Makes a subscriber that notes the event together with the level at that moment, which shows
    // on which side of the level change each event falls.
    const auto note = [&](const char* what) {
        return [&heard, what] { heard.push_back(fmt::format("{} {}", what, LevelsManager::CurrentLevel())); };
    };
    GameManager::OnFinishLevel.Add(note("finish"));
    GameManager::OnShowLevelResult.Add(note("show"));
    ApplicationLoader::SaveEvent.Add(note("save"));
    InGameManager::OnFinishLevel.Add(note("clear"));

    StartQuietBattle();
    // Kept to see the old level go: the reference turns false once its wall is destroyed.
    const Ref<Health> oldWall = &Wall();
    RunFor(2.5f);
    // 310 is more than the budget, yet the reward below stays at the full 110.
    Kill(AddEnemy(Runt, 310));
    // Finishing is still announced under the old level 0. By the time the result is shown, saved
    // and cleared away, the level is already 1.
    EXPECT_THAT(heard, ElementsAre("finish 0", "show 1", "save 1", "clear 1"));
    EXPECT_TRUE(Result().IsComplete);
    EXPECT_EQ(Result().Level, 0);
    EXPECT_EQ(Result().LevelNameIndex, "1");
    // Whole seconds: the battle lasted 2.5.
    EXPECT_EQ(Result().LevelTime, 2);
    EXPECT_EQ(Result().LevelExperience, 110);

    Step();
    EXPECT_FALSE(oldWall);
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("Main", "Meadow"));
    Restart();  // The subscribers above refer to `heard`.
}

TEST_F(LevelFlowTest, ALossPaysForWhatWasKilledButAtLeastATenth) {
    // A full win pays 110. Killing 90 of 300 gives 110 * 0.3 = 33, and killing nothing still gives
    // a tenth, 11.
    for (const auto& [killed, experience] : {std::pair{90.0f, 33.0f}, {0.0f, 11.0f}}) {
        StartQuietBattle();
        Kill(AddEnemy(Runt, killed));
        const Ref<Health> survivor = AddEnemy(Runt, 100);
        Kill(&Wall());
        EXPECT_FALSE(Result().IsComplete);
        EXPECT_FLOAT_EQ(Result().LevelExperience, experience);
        // The enemy left standing is removed with the defeat, and its power of 100 is not paid
        // for.
        EXPECT_TRUE(survivor->IsDeath());
        EXPECT_EQ(LevelsManager::CurrentLevel(), 0);
        Step();
    }
}

TEST_F(LevelFlowTest, AnalyticsHearsOfTheLevelThatWasPlayed) {
    Win();
    const std::string report = Files::Read(DataFolder::Path() / AnalyticsSink::FileName).value();
    // The win has already moved the stored level to 1, so the finish line below must still name
    // level 0, the one that was played.
    EXPECT_THAT(report, testing::HasSubstr("OnStartLevel:1020:0:0"));
    EXPECT_THAT(report, testing::HasSubstr("OnFinishLevel:1020:0:0:"));
}

TEST_F(LevelFlowTest, ABattleEndsOnlyOnce) {
    Win();
    // Neither a defeat nor a second win may count now: the result stays complete and the level
    // rises by one, not two.
    Kill(&Wall());
    InGameManager::FakeWin();
    EXPECT_TRUE(Result().IsComplete);
    EXPECT_EQ(LevelsManager::CurrentLevel(), 1);
}

TEST_F(LevelFlowTest, TheDevelopersWinPaysInFull) {
    StartQuietBattle();
    InGameManager::FakeWin();
    EXPECT_TRUE(Result().IsComplete);
    // Full pay although no enemy was killed.
    EXPECT_EQ(Result().LevelExperience, 110);
}

TEST_F(LevelFlowTest, TheNextLaunchKeepsTheLevelAndOnlyTheResultThatLedToIt) {
    // Before the first battle the stored result is an explicit null, not a missing entry.
    EXPECT_EQ(SaveLoadDataManager::Load(LevelResult::SaveKey), "null");
    Win();
    Relaunch();
    EXPECT_EQ(LevelsManager::CurrentLevel(), 1);
    EXPECT_EQ(Result().Level, 0);

    StartQuietBattle();
    // The defeat leaves the level at 1, so its result did not lead there. After the relaunch there
    // is none, not even the earlier win.
    Kill(&Wall());
    Relaunch();
    EXPECT_EQ(LevelsManager::CurrentLevel(), 1);
    EXPECT_FALSE(GameManager::GetLevelResult());
}

TEST_F(LevelFlowTest, AResultOfAnotherVersionIsDropped) {
    Win();
    // Overwrites the saved result with one from another version. It must be written out before the
    // relaunch, which then drops the result but keeps the level.
    SaveLoadDataManager::Save(LevelResult::SaveKey, LevelResult{.Version = "older", .Level = 0});
    SaveLoadDataManager::SaveAll(true);
    Relaunch();
    EXPECT_EQ(LevelsManager::CurrentLevel(), 1);
    EXPECT_FALSE(GameManager::GetLevelResult());
}

TEST_F(LevelFlowTest, ATapIsIgnoredInBattleAndHeldWhileTheLevelLoads) {
    // Shared with the subscriber, which may outlive this function, so the counter must not be a
    // plain local.
    const auto starts = std::make_shared<int>();
    InGameManager::OnStartLevel.Add([starts] { ++*starts; });
    StartQuietBattle();
    GameManager::OnTap();
    EXPECT_EQ(*starts, 1);

    Kill(&Wall());
    // Both taps come before the next level is there. They are remembered as one, so the step
    // starts a single battle and the count goes from 1 to 2.
    GameManager::OnTap();
    GameManager::OnTap();
    EXPECT_FALSE(InGameManager::IsGameNow());
    Step();
    EXPECT_EQ(*starts, 2);
    EXPECT_EQ(Wall().CurrentHealth(), 1000);

    Kill(&Wall());
    // Without a new tap the level loads but waits. The earlier taps are used up.
    Step(2);
    EXPECT_FALSE(InGameManager::IsGameNow());
}

TEST_F(LevelFlowTest, EndingTheBattleDropsAnOpenChoice) {
    // The battle starts with a card choice open and the game paused. Ending it now must close the
    // choice and lift the pause, or the next level would stay frozen.
    GameManager::OnTap();
    ASSERT_TRUE(IsChoosing() && PauseManager::IsPause());
    Kill(AddEnemy(Runt, 300));
    EXPECT_FALSE(IsChoosing());
    EXPECT_FALSE(PauseManager::IsPause());
}

TEST_F(LevelFlowTest, AnotherWorldReplacesAllScenesAndThenLoadsTheLevel) {
    // No such scene exists yet, so the request must leave the game running and not paused for a
    // load that cannot finish.
    GameManager::LoadScene(7);
    EXPECT_FALSE(PauseManager::IsPause());

    AddScene("Level7", "/World: {}");
    GameManager::LoadScene(7);
    EXPECT_TRUE(PauseManager::IsPause());
    // The first step brings the new world and the second the level into it. Main is gone, and the
    // pause ends only when both are there.
    Step(2);
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("Level7", "Meadow"));
    EXPECT_FALSE(PauseManager::IsPause());
}

using LoneLevelTest = EngineTest;

TEST_F(LoneLevelTest, ItStartsFromItsOverlayAndGivesWayToTheCampaign) {
    // The run starts from a level scene instead of the main one, so the managers come from this
    // template, which FixGameRun refers to.
    AddTemplate("Managers", "ApplicationLoader:");
    AddScene("Lone", R"(
        /Level: {from: Levels/Level}
        /Overlay: {CanvasGroup: {alpha: 0}, TutorialPanel: {canvasGroup: .}}
        /Fix: {FixGameRun: {managers: "@Managers"}})");
    StartGame("Lone");
    RunFor(0.5f);
    const Ref<CanvasGroup> overlay = TutorialPanel::Instance()->object->Get<CanvasGroup>();
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("Lone"));
    EXPECT_EQ(overlay->alpha, 1);

    // Hiding the overlay is what starts the battle. It must also stop catching the pointer, or it
    // would swallow taps while invisible.
    TutorialPanel::Instance()->HidePanel();
    RunFor(0.5f);
    EXPECT_TRUE(InGameManager::IsGameNow());
    EXPECT_EQ(overlay->alpha, 0);
    EXPECT_FALSE(overlay->catchesPointer);

    GameManager::OnShowLevelResult.Clear();  // This run has no windows.
    InGameManager::FakeWin();
    // After the win the campaign's own level takes the place of the lone scene.
    Step();
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("Meadow"));
}

}  // namespace
}  // namespace brimhold
