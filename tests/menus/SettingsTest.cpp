/*
 * Changes settings through the window of a running game and checks that they hold after the game
 * is quit and launched again. The fixture returns to the menu and opens the settings before a test
 * begins; after a relaunch the test has to open them itself. What the services hold is compared
 * first, then what the window shows.
 */
#include "battle/flow/joystick/Joystick.h"
#include "engine/platform/Application.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "playtest/Player.h"
#include "playtest/Playtest.h"
#include "services/graphics/GraphicsSettings.h"
#include "services/sound/SoundManager.h"
#include "support/PlayedGameTest.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {

namespace {

class SettingsTest : public PlayedGameTest {
protected:
    SettingsTest() { OpenSettings(); }

    void OpenSettings() {
        Player(*game).ReturnToMenu();
        Tap("Settings");
    }
    /// To a fraction of the slider's width.
    void DragSlider(std::string_view name, float to) {
        // Starts at 0.9 of the track wherever the handle is, and keeps to half its height.
        const Rect track = The<RectTransform>(name)->WorldRect();
        Finger(*game).Drag(track.At({0.9f, 0.5f}), track.At({to, 0.5f}));
    }
};

TEST_F(SettingsTest, ChangesAreInForceAndShownAfterARestart) {
    DragSlider("MusicVolume", 0);
    DragSlider("SoundVolume", 0.5f);
    for (const char* control : {"VibrationSwitch", "JoystickSwitch", "Presets/Medium", "Dimmer"}) Tap(control);
    EXPECT_FALSE(WindowManager::IsWindowOpen(WindowType::SettingsWindow));

    QuitAndLaunch();
    // Read before the window is opened again, so its controls cannot have supplied the values. A
    // volume of 0 counts as music switched off, which the last drag, to 0.3, undoes.
    EXPECT_FALSE(SoundManager::MusicEnabled());
    EXPECT_TRUE(SoundManager::SoundEnabled());
    EXPECT_NEAR(SoundManager::SoundVolume(), 0.5f, 0.01f);
    EXPECT_FALSE(SoundManager::VibrationEnabled());
    EXPECT_FALSE(Joystick::JoystickShow());

    OpenSettings();
    EXPECT_EQ(GraphicsSettings::CurrentGraphicsSettingType(), GraphicsSettingType::Medium);
    EXPECT_EQ(The<Text>("Graphics/Preset")->text, "Medium");
    EXPECT_EQ(The<Slider>("MusicVolume")->Value(), 0);
    EXPECT_EQ(The<Text>("VibrationSwitch/Handle/Label")->text, "OFF");
    EXPECT_FALSE(The<Toggle>("JoystickSwitch")->IsOn());

    DragSlider("MusicVolume", 0.3f);
    EXPECT_TRUE(SoundManager::MusicEnabled());
}

TEST_F(SettingsTest, TheTwoPagesAreShippedWithTheGame) {
    std::vector<std::string> opened;
    Application::OnOpenPage.Add([&](const std::string& url) { opened.push_back(url); });
    Tap("Pages/Privacy");
    Tap("Pages/Terms");
    // Only the endings are compared, so the folder that holds the pages does not matter.
    EXPECT_THAT(opened, testing::ElementsAre(testing::EndsWith("/Privacy.html"), testing::EndsWith("/Terms.html")));
}

}  // namespace

}  // namespace brimhold
