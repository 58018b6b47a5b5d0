#include "engine/audio/AudioSource.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "playtest/Playtest.h"
#include "services/graphics/GraphicsSettings.h"
#include "services/stock/Stock.h"
#include "support/ShippedGameTest.h"

namespace brimhold {
namespace {

using StartGameTest = ShippedGameTest;

TEST_F(StartGameTest, TheNextLaunchHasTheStockAndThePresetOfTheLastSave) {
    RunFor(1);
    EXPECT_EQ(Screen::TargetFrameRate(), 60);
    Stock::Add(StaticIds::Gold, 120);
    GraphicsSettings::ChangeGraphicsSettings(GraphicsSettingType::Low);
    Application::Quit();

    Restart();
    EXPECT_EQ(Screen::TargetFrameRate(), 30);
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

TEST(PlaytestState, TellsThePauseAndTheStock) {
    Playtest playtest;
    const Playtest::Json state = playtest.Run("state");
    EXPECT_EQ(state["paused"], false);
    EXPECT_EQ(state["stock"].dump(), R"({"1042":1,"1044":1})");
}

}  // namespace
}  // namespace brimhold
