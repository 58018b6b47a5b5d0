/*
 * Drives the game through text scripts and checks what the script runner reports, what it prints
 * and what reaches the game. Each test launches a small fixture scene, runs a script through
 * Failure and compares the error text, the printed output or the events collected in heard. A test
 * may launch several times, and handlers are added again after each launch.
 */
#include "playtest/Playtest.h"

#include <sstream>

#include <gmock/gmock.h>

#include "engine/base/Faults.h"
#include "engine/platform/Application.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"

namespace brimhold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class PlaytestTest : public testing::Test {
protected:
    void Launch(std::string scene = "/Nothing: {}", PixelSize size = Screen::DefaultWindowSize) {
        // The old game has to be gone before the new scene is provided and the next game starts.
        playtest.reset();
        Assets::Provide("Scenes/Fixture.yaml", std::move(scene));
        playtest.emplace(LaunchOptions{.windowSize = size, .scene = "Fixture"});
    }

    /// Why the script failed; empty when it did not.
    std::string Failure(const std::string& script) {
        // Just std::runtime_error counts as a script failure; any other exception escapes and
        // fails the test. Output gathers in printed over all calls of a test.
        std::istringstream lines(script);
        try {
            playtest->RunScript(lines, printed);
            return "";
        } catch (const std::runtime_error& failure) {
            return failure.what();
        }
    }

    std::ostringstream printed;
    std::vector<std::string> heard;
    // Declared last, so it is destroyed first, while the strings and streams that handlers and
    // scripts write to still exist.
    std::optional<Playtest> playtest;
};

// The first script shows that notes and blank lines count as lines, and that indentation and a
// carriage return are accepted. In a window 540 wide the last column is 539, so x = 540 is
// outside.
TEST_F(PlaytestTest, ABadLineStopsTheScriptAndIsNamed) {
    const struct {
        const char* script;
        const char* failure;
    } cases[] = {{"# note\n\n  wait 0.1\r\ndance", "line 4 (dance): unknown command"},
                 {"wait", "line 1 (wait): usage: wait SECONDS"},
                 {"wait 1s", "usage"},
                 {"wait inf", "usage"},
                 {"wait -1", "negative"},
                 {"clock 1e30", "at most"},
                 {"drag 1 2 3", "usage"},
                 {"tap 540 10", "outside the 540x960 window"},
                 {"key Any", "no key named 'Any'"},
                 {"shot /no/such/folder.png", "cannot write"},
                 {"quit\nwait 1", "line 2 (wait 1): the game has quit"}};
    Launch();
    // The added state command would print something, so the empty output proves that each script
    // stopped at its bad line.
    for (const auto& c : cases) EXPECT_THAT(Failure(c.script + std::string("\nstate")), HasSubstr(c.failure));
    EXPECT_EQ(printed.str(), "");
}

TEST_F(PlaytestTest, AFaultIsCountedAndFailsTheScriptAtItsEnd) {
    Launch();
    playtest->AddCommand("trip", [](const Arguments&) { Faults::Report("tripped"); });
    EXPECT_EQ(Failure("wait 0\ntrip\nstate"), "line 2 (trip): fault: tripped");
    EXPECT_THAT(printed.str(), StartsWith("{\"faults\":1"));
}

TEST_F(PlaytestTest, WaitingMovesBothClocksAndTheClockCommandOnlyTheWallClock) {
    Launch();
    const double start = Time::RealNow(), startUtc = Clock::Utc();
    EXPECT_EQ(Failure("wait 2\nclock -3600"), "");
    EXPECT_NEAR(Time::RealNow() - start, 2, 0.001);
    // The two seconds of waiting count here too, so the wall clock ends 3598 seconds behind its
    // start.
    EXPECT_NEAR(Clock::Utc() - startUtc, 2 - 3600, 0.001);
}

TEST_F(PlaytestTest, OnlyBackgroundAndQuitTellTheGameThatItIsLeft) {
    for (const char* script : {"wait 0.1", "background\nwait 0.1\nquit"}) {
        Launch();
        Application::OnFocus.Add([&](bool focused) { heard.push_back(focused ? "focus" : "blur"); });
        Application::OnQuit.Add([&] { heard.push_back("quit"); });
        EXPECT_EQ(Failure(script), "");
    }
    // Nothing comes from the first script, not even when the next launch tears its game down.
    // Background gives a blur and a focus, quit a blur and a quit.
    EXPECT_THAT(heard, ElementsAre("blur", "focus", "blur", "quit"));
}

// Lid comes after Covered and is larger, so it hides that button completely. Shop is inactive and
// holds a button with the same name as the one in Menu.
constexpr const char* Buttons = R"(
/Canvas:
  Canvas:
  /Covered: {RectTransform: {size: 100}, Button: {}}
  /Lid: {RectTransform: {size: 200}, Image: {}}
  /Shop:
    active: false
    RectTransform: {anchor: Fill}
    /Go On: {RectTransform: {size: 100}, Button: {}}
  /Menu:
    RectTransform: {anchor: Fill}
    /Go On:
      RectTransform: {anchor: TopLeft, size: [402, 202]}
      Button:
      /Label: {RectTransform: {}, Text: {text: Play}}
)";

TEST_F(PlaytestTest, TapsReachOnlyWhatAPlayerCouldReach) {
    // Wider than a phone, so the canvas starts 100 pixels in.
    Launch(Buttons, {740, 960});
    // Inactive buttons get a handler too, so a tap that wrongly reached one would be heard.
    for (const Ref<Button>& button : Scenes::FindAll<Button>(Include::Inactive))
        button->onClick.Add([this, button] { heard.push_back(button->object->Path()); });

    // The canvas is drawn at half scale from x = 100, so the button's centre is at 100 + 402 / 4 =
    // 200.5 and 202 / 4 = 50.5, printed as 200 and 50.
    EXPECT_EQ(playtest->Run("buttons").dump(),
              R"({"buttons":[{"path":"Canvas/Menu/Go On","text":"Play","x":200,"y":50}]})");
    EXPECT_THAT(Failure("tap Covered"), HasSubstr("hidden, covered"));
    EXPECT_THAT(Failure("tap Shop/Go On"), HasSubstr("hidden, covered"));
    // A partial path must match whole names; "nu/Go On" is merely the tail of "Menu/Go On".
    EXPECT_THAT(Failure("tap nu/Go On"), HasSubstr("no object named"));
    // These hit the lid in the middle of the window, the margin left of the canvas, and the button
    // itself, but with a drag that ends away from it.
    EXPECT_EQ(Failure("tap 370 480\ntap 50 50\ndrag 200 50 200 500"), "");
    EXPECT_THAT(heard, ElementsAre());

    EXPECT_EQ(Failure("tap Go On\ntap Canvas/Menu/Go On\ntap 200 50"), "");
    EXPECT_EQ(heard, std::vector<std::string>(3, "Canvas/Menu/Go On"));
}

}  // namespace
}  // namespace brimhold
