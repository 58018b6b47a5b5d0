#include "playtest/Playtest.h"

#include <sstream>

#include <gmock/gmock.h>

#include "engine/base/Faults.h"
#include "engine/platform/Application.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Input.h"

namespace brimhold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class PlaytestTest : public testing::Test {
protected:
    void Launch(std::string scene = "/Nothing: {}") {
        playtest.reset();
        Assets::Provide("Scenes/Fixture.yaml", std::move(scene));
        playtest.emplace(LaunchOptions{.scene = "Fixture"});
    }

    /// Why the script failed; empty when it did not.
    std::string Failure(const std::string& script) {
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
    std::optional<Playtest> playtest;
};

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
    EXPECT_NEAR(Clock::Utc() - startUtc, 2 - 3600, 0.001);
}

TEST_F(PlaytestTest, OnlyBackgroundAndQuitTellTheGameThatItIsLeft) {
    for (const char* script : {"wait 0.1", "background\nwait 0.1\nquit"}) {
        Launch();
        Application::OnFocus.Add([&](bool focused) { heard.push_back(focused ? "focus" : "blur"); });
        Application::OnQuit.Add([&] { heard.push_back("quit"); });
        EXPECT_EQ(Failure(script), "");
    }
    EXPECT_THAT(heard, ElementsAre("blur", "focus", "blur", "quit"));
}

}  // namespace
}  // namespace brimhold
