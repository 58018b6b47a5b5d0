/*
 * Tests when the game saves and in what order a level starts. SavePassTest spawns the
 * ApplicationLoader and counts how often SaveEvent reaches its subscriber, while the tests move
 * the clock, leave the application or let frames pass. LevelStartTest spawns the level's objects
 * and records which events they raise, and when.
 */
#include "engine/platform/Application.h"

#include "core/ApplicationLoader.h"
#include "core/WorldManager.h"
#include "data/FixGameRun.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "save/backends/SaveFile.h"
#include "support/GameTest.h"

namespace brimhold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SavePassTest : public GameTest {
protected:
    SavePassTest() {
        Spawn("ApplicationLoader:");
        ApplicationLoader::SaveEvent.Add([this] { ++passes; });
    }

    // One departure sends two signals, the loss of focus and the pause, and must still cost at
    // most one save.
    static void Leave() {
        Application::SetFocus(false);
        Application::SetPaused(true);
        Application::SetPaused(false);
        Application::SetFocus(true);
    }
    // Time passes in quarter-second frames, so 400 seconds take 1600 of them.
    void Play(int seconds) { Step(seconds * 4, 0.25f); }
    static bool IsWritten(std::string_view name) { return Files::Exists(DataFolder::Path() / name); }

    int passes = 0;
};

TEST_F(SavePassTest, LeavingSavesAtMostOnceASecondWhateverTheClockDoes) {
    // Each row moves the clock and gives the running total, not an increase. Exactly 1 second
    // after a save is too soon, 1.1 seconds is enough, and a clock set back by an hour saves at
    // once instead of blocking saves until it has caught up.
    const std::pair<double, int> clockMovesAndPasses[] = {{0, 1}, {1, 1}, {0.1, 2}, {-3600, 3}, {0.5, 3}};
    for (const auto& [seconds, expected] : clockMovesAndPasses) {
        Clock::Advance(seconds);
        Leave();
        EXPECT_EQ(passes, expected) << seconds;
    }
    // Quitting saves although only half a second has gone by since the last pass.
    Application::Quit();
    EXPECT_EQ(passes, 4);
}

TEST_F(SavePassTest, AFailingSubscriberCostsOnlyItsOwnRecord) {
    ApplicationLoader::SaveEvent.Add([] { throw std::runtime_error("Broken"); });
    ApplicationLoader::SaveEvent.Add([this] { ++passes; });
    ApplicationLoader::CallSaveEvent();
    // The fixture's subscriber and the one added after the failing one both ran.
    EXPECT_EQ(passes, 2);
    EXPECT_TRUE(IsWritten(SaveFile::MainName));
    EXPECT_THAT(errors, ElementsAre(HasSubstr("SaveErrorBroken")));
    EXPECT_EQ(TakeFaults(), 1);
}

TEST_F(SavePassTest, TheAutosaveCountsFromTheLastLevelAndStoresOneRecordAFrame) {
    ApplicationLoader::SaveEvent.Add([this] { ++passes; });
    // These 400 seconds bring no save, because the countdown starts with the first raise. The
    // second raise, 200 seconds later, starts it again, so the save falls due just after the 300
    // seconds that follow.
    Play(400);
    WorldManager::OnAfterAllInitialization.Raise();
    Play(200);
    WorldManager::OnAfterAllInitialization.Raise();
    Play(300);
    EXPECT_EQ(passes, 0);

    // Each frame calls one of the two subscribers, and the files are written only once both have
    // had their turn.
    Step();
    EXPECT_EQ(passes, 1);
    EXPECT_FALSE(IsWritten(SaveFile::MainName));
    Step();
    EXPECT_EQ(passes, 2);
    EXPECT_TRUE(IsWritten(SaveFile::BackupName));
    Play(301);
    EXPECT_EQ(passes, 4);
}

using LevelStartTest = GameTest;

TEST_F(LevelStartTest, TheSceneIsReadyAfterTwoSecondsAndThenClosesTheLoadingWindow) {
    std::vector<std::string> heard;
    const auto note = [&](const char* name) {
        return [&heard, name] { heard.push_back(fmt::format("{} {:.1f}", name, Time::Now())); };
    };
    WorldManager::OnBeforeInitialization.Add(note("before"));
    WorldManager::OnAfterAllInitialization.Add(note("after"));
    // This is added after the "after" note but heard before it, so the order below comes from the
    // events and not from the subscriptions.
    WorldManager::OnInitialization.Add(note("ready"));
    WorldManager::OnCloseLoadingWindow.Add(note("close"));
    WorldManager::OnAfterLoadingWindowInitialization.Add(note("closed"));

    Spawn("WorldManager:");
    RunFor(4.5f);
    WorldManager::OnLoadingWindowClosed.Raise();
    // The second raise must leave no further "closed" entry.
    WorldManager::OnLoadingWindowClosed.Raise();
    EXPECT_THAT(heard, ElementsAre("before 0.0", "ready 2.0", "after 2.0", "close 3.5", "closed 4.5"));
    EXPECT_TRUE(WorldManager::Instance()->IsInitialization());
}

TEST_F(LevelStartTest, ALevelOnItsOwnBringsTheApplicationObject) {
    std::vector<bool> starts;
    ApplicationLoader::OnStartFirstLevel.Add([&] { starts.push_back(FixGameRun::IsFIxGameRun()); });
    AddTemplate("Application", "ApplicationLoader:");
    const std::string level = "FixGameRun: {managers: Application}";
    // The managers field names the template registered above, which therefore has to be added
    // before the spawn.
    Spawn(level);
    const Ref<SceneObject> second = Spawn(level);
    Step();
    EXPECT_THAT(starts, ElementsAre(true));
    // The second copy removes itself, and the first level is announced only once.
    EXPECT_FALSE(second);
}

}  // namespace
}  // namespace brimhold
