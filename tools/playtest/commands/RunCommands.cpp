/*
 * Registers the commands that steer a whole playtest, such as passing time, losing focus and
 * quitting, and the state field that counts faults. Handlers read their arguments before they
 * touch the game or the platform. Those that need the playtest hold a reference to it, so it must
 * outlive them.
 */
#include "engine/base/Faults.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "playtest/Playtest.h"
#include "playtest/commands/Commands.h"

namespace brimhold {
namespace {

/// A hundred years.
constexpr double LongestJump = 100 * 365.25 * 24 * 3600;

}  // namespace

void AddRunCommands(Playtest& playtest) {
    playtest.AddCommand("wait SECONDS", [&](const Arguments& arguments) {
        const double seconds = arguments.Expect(1).Number(0);
        if (seconds < 0) throw std::runtime_error("cannot wait a negative time");
        playtest.Wait(seconds);
    });
    playtest.AddCommand("clock SECONDS", [](const Arguments& arguments) {
        const double seconds = arguments.Expect(1).Number(0);
        // Unlike a wait, a jump may go backwards, so its size is bounded in both directions, at
        // 3,155,760,000 seconds.
        if (std::abs(seconds) > LongestJump) throw std::runtime_error("the clock moves by a hundred years at most");
        Clock::Advance(seconds);
    });
    playtest.AddCommand("background", [](const Arguments& arguments) {
        arguments.Expect(0);
        Application::SetFocus(false);
    });
    playtest.AddCommand("quit", [](const Arguments& arguments) {
        arguments.Expect(0);
        Application::Quit();
    });
    playtest.AddCommand("shot FILE.png", [&](const Arguments& arguments) {
        const std::string& file = arguments.Whole();
        playtest.Screenshot().SavePng(file);
    });
    playtest.AddCommand("state", [&](const Arguments& arguments) {
        arguments.Expect(0);
        playtest.Print(playtest.State());
    });
    playtest.AddStateField("faults", &Faults::Count);
}

}  // namespace brimhold
