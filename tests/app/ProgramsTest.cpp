/*
 * Runs the built programs through a shell and judges them by exit code, standard output and
 * standard error. Shell prepares the environment, runs one command line inside the test's data
 * folder and reads both streams back from files there. The tests cover refused starts, the help
 * and version texts, warnings that do not stop the game, and a scripted playtest fed through a
 * pipe.
 */
#include <cstdlib>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"

namespace brimhold {
namespace {

using namespace engine;
using testing::HasSubstr;
using testing::StartsWith;

/// Starts the real programs from a shell, in a folder of their own and without a display.
class ProgramsTest : public testing::Test {
protected:
    struct Outcome {
        int exitCode;
        std::string output;
        std::string errors;
    };

    static Outcome Shell(const std::string& command) {
        const std::filesystem::path& here = DataFolder::Path();
        // Resolves the link to the running test binary. Its folder goes to the front of PATH, so
        // the programs built beside it are found before installed ones.
        const std::string programs = std::filesystem::canonical("/proc/self/exe").parent_path();
        // The parentheses put the whole command line in a subshell, so the redirections cover each
        // of its parts. Variables the command sets itself are assigned after the unset and export,
        // and therefore win.
        const int status = std::system(
            fmt::format(
                "cd '{}'; unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER; "
                "export PATH='{}':\"$PATH\" XDG_DATA_HOME=\"$PWD\" ALSOFT_DRIVERS=null; ({}) >out 2>err </dev/null",
                here.string(), programs, command)
                .c_str());
        // The status from std::system is in the form wait uses, so the exit code has to be
        // extracted: a program that exits with 2 gives 512 on Linux, which becomes 2 here.
        return {WEXITSTATUS(status), Files::Read(here / "out").value(), Files::Read(here / "err").value()};
    }

    DataFolder folder = DataFolder::Temporary();
};

TEST_F(ProgramsTest, WhatCannotStartSaysWhyInOneLine) {
    const struct {
        const char* command;
        const char* reason;
    } cases[] = {
        {"brimhold --colour", "--colour"},
        {"brimhold --size 540", "WIDTHxHEIGHT"},
        {"brimhold --size 0x99999999999", "WIDTHxHEIGHT"},
        {"brimhold --scene Nowhere", "no scene named 'Nowhere'"},
        {"brimhold --scene Gallery", "no display"},
        {"SDL_VIDEODRIVER=dummy brimhold --scene Gallery", "OpenGL ES 3.0 is not available"},
        {"touch file; brimhold --data-dir file/data", "cannot write to the data folder"},
        {"brimhold --data-dir .", "another copy"},
        {"mkdir bin; cp \"$(command -v brimhold)\" bin; bin/brimhold", "asset folder"},
        {"playtest", "SCRIPT"},
        {"playtest --seed many -", "--seed"},
        {"playtest --utc nan -", "--utc"},
        {"playtest missing.txt", "cannot read the script"},
        {"playtest --data-dir . -", "another copy"},
    };
    // The cases share one folder and run in order, so the file and the bin folder made by two of
    // them are still there for those that follow.
    for (const auto& c : cases) {
        const Outcome outcome = Shell(c.command);
        // Accepting just 1 and 2 also rules out a crash, which a shell reports as 128 plus the
        // signal number, such as 139 for a segmentation fault.
        EXPECT_THAT(outcome.exitCode, testing::AnyOf(1, 2)) << c.command;
        EXPECT_THAT(outcome.errors, HasSubstr(c.reason)) << c.command;
        EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
    }
}

TEST_F(ProgramsTest, HelpAndVersionNeedNoDisplay) {
    const Outcome outcome = Shell("brimhold --version && brimhold --help");
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_THAT(outcome.output, testing::ContainsRegex("^brimhold [0-9.]+\n.*--data-dir"));
}

TEST_F(ProgramsTest, WithoutASoundCardTheGameSaysSoInOneLine) {
    // The game runs in the background until its save file appears or its process is gone, which
    // kill -0 tests without sending a signal. It is then told to terminate, and wait passes on its
    // exit code. Zero therefore means an orderly shutdown, as an unhandled SIGTERM would give 143.
    const Outcome outcome = Shell(
        "ALSOFT_DRIVERS=alsa ALSA_CONFIG_PATH=missing SDL_VIDEODRIVER=offscreen brimhold --data-dir data & "
        "until [ -e data/KVTSave.json ] || ! kill -0 $!; do sleep 0.05; done; kill $!; wait $!");
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.errors, "warning: There is no audio device, so the game is silent\n");
}

TEST_F(ProgramsTest, AWindowBelowTheSmallestSaysWhatOpenedInstead) {
    const Outcome outcome = Shell(
        "SDL_VIDEODRIVER=offscreen brimhold --data-dir data --size 100x200 & "
        "until [ -e data/KVTSave.json ] || ! kill -0 $!; do sleep 0.05; done; kill $!; wait $!");
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.errors,
              "warning: Window.Open => 100x200 is below the smallest window, so it opened at 180x320\n");
}

TEST_F(ProgramsTest, PlaytestPrintsResultsAndSavesScreenshots) {
    // The final dash makes playtest read its script from the pipe. The space in the screenshot's
    // name checks that the rest of the line is taken as one file name.
    const Outcome outcome =
        Shell("printf 'wait 0.1\\nshot a b.png\\nstate\\n' | playtest --scene Gallery --size 180x320 -");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
    EXPECT_THAT(outcome.output, StartsWith("{\"faults\":0"));
    // A missing screenshot becomes an empty string, so it fails the match instead of throwing.
    EXPECT_THAT(Files::Read(DataFolder::Path() / "a b.png").value_or(""), StartsWith("\x89PNG"));
}

}  // namespace
}  // namespace brimhold
