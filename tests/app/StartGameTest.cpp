/*
 * Launches the shipped game repeatedly over one data folder and checks what a launch takes from
 * the save and what it tells the player. Application::Quit stores the state, while Restart on its
 * own drops whatever changed since, and the tests use that difference. The save files are also
 * replaced or deleted between launches to see which banner comes up, and that it does not come
 * twice. A last test reads the state a playtest reports.
 */
#include "core/WorldManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "playtest/Playtest.h"
#include "save/backends/SaveFile.h"
#include "services/graphics/GraphicsSettings.h"
#include "services/stock/Stock.h"
#include "support/ShippedGameTest.h"

namespace brimhold {
namespace {

using StartGameTest = ShippedGameTest;
using Text = std::optional<std::string>;

/// The banner on show once the main menu has come up, or nothing.
std::string BannerOnTheMenu() {
    // Inactive objects are included so that a hidden banner is found as well, and its transparency
    // can then decide whether it shows.
    const auto find = [](std::string_view path) { return Scenes::FindObject(path, Include::Inactive); };
    const bool shows = find("Notifications/Banner")->Get<CanvasGroup>()->alpha > 0;
    // Text on its own means the optional string declared above, so the label's type needs its
    // namespace.
    return shows ? find("Notifications/Banner/Label")->Get<engine::Text>()->text : "";
}

TEST_F(StartGameTest, TheNextLaunchHasTheStockAndThePresetOfTheLastSave) {
    RunFor(1);
    EXPECT_EQ(Screen::TargetFrameRate(), 60);
    Stock::Add(StaticIds::Gold, 120);
    GraphicsSettings::ChangeGraphicsSettings(GraphicsSettingType::Low);
    Application::Quit();

    Restart();
    EXPECT_EQ(Screen::TargetFrameRate(), 30);
    // No quit follows this gain, so it has to be lost: the next launch shows 120 and not 125.
    Stock::Add(StaticIds::Gold, 5);
    Restart();
    EXPECT_EQ(Stock::GetCount(StaticIds::Gold), 120);
}

TEST_F(StartGameTest, TheMenuMusicPlays) {
    RunFor(1);
    EXPECT_TRUE(std::ranges::any_of(Scenes::FindAll<AudioSource>(), [](Ref<AudioSource> source) {
        return source->IsPlaying() && source->clip.Name() == "BrimholdMenuMusic";
    }));
}

TEST_F(StartGameTest, ThePlayerHearsOnceOfASaveThatCouldNotBeRead) {
    RunFor(1);
    Application::Quit();
    const std::filesystem::path main = DataFolder::Path() / SaveFile::MainName;
    const std::filesystem::path backup = DataFolder::Path() / SaveFile::BackupName;
    // Taken after the quit that wrote it, to serve as the sound content in the cases below.
    const std::string sound = Files::Read(main).value();
    const struct {
        // Without a value the file is deleted, while an empty text is written as an empty file.
        // The two differ: the first case of no files is a plain new game, the other a damaged
        // save.
        Text main, backup;
        const char* told;
    } cases[] = {
        {sound, {}, ""},
        {{}, {}, ""},
        {"garbage", sound, "Your last save could not be read, so you go on from an earlier one."},
        {{}, sound, "Your last save could not be read, so you go on from an earlier one."},
        {"", {}, "Your saved game could not be read, so a new game has begun."},
        {R"({"SaveVersion":"1","QuestManagerSave":""})", sound,
         "Your saved game could not be read, so a new game has begun."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.main.value_or("no main") + " / " + c.backup.value_or("no backup"));
        for (const auto& [path, text] : {std::pair(main, c.main), std::pair(backup, c.backup)}) {
            // Both calls return something that is true on failure, so the test stops before it
            // judges a launch with the wrong files.
            ASSERT_FALSE(text ? Files::WriteDurably(path, *text) : Files::Delete(path));
        }
        Restart();
        RunFor(8);
        EXPECT_EQ(BannerOnTheMenu(), c.told);

        // As when the level comes back after a battle.
        RunFor(8);
        WorldManager::OnAfterLoadingWindowInitialization.Raise();
        RunFor(1);
        EXPECT_EQ(BannerOnTheMenu(), "");

        Application::Quit();
        // The quit has just written a sound save, so the message about the earlier one must not
        // come back.
        Restart();
        RunFor(8);
        EXPECT_EQ(BannerOnTheMenu(), "");
        Application::Quit();
    }
}

TEST(PlaytestState, TellsThePauseAndTheStock) {
    Playtest playtest;
    const Playtest::Json state = playtest.Run("state");
    EXPECT_EQ(state["paused"], false);
    // Comparing the whole dump also catches an entry that should not be in the stock.
    EXPECT_EQ(state["stock"].dump(), R"({"1042":1,"1044":1})");
}

}  // namespace
}  // namespace brimhold
