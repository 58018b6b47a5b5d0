/*
 * Runs a series of numbered cases, each of which spoils the same sound save and plays the game on
 * it. The case number seeds both the spoiling and the game, so a failed case can be run again
 * alone with --first N --cases 1 and the same save. A failure that throws is reported and the next
 * case goes on, whereas a crash or a hang ends the program.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/platform/Files.h"
#include "savefuzz/SaveMutator.h"
#include "savefuzz/SaveTrial.h"

namespace brimhold {
namespace {

/// The alarm ends a case that hangs, and the program with it.
constexpr unsigned SecondsForCase = 600;
// Cases 0, 4, 8 and so on play a battle to its end.
constexpr int CasesPerWholeBattle = 4;

bool Survives(const std::string& soundSave, int number) {
    const SaveMutator mutant(soundSave, number);
    // Beforehand, so that the last line names the case that crashed.
    fmt::print("case {}: {}\n", number, fmt::join(mutant.Changes(), "; "));
    std::fflush(stdout);

    // Each call replaces the alarm before it, so every case gets its full time.
    alarm(SecondsForCase);
    try {
        using enum SaveTrial::Battle;
        SaveTrial::Run(mutant.Text(), number, number % CasesPerWholeBattle == 0 ? Finished : Begun);
        return true;
    } catch (const std::exception& failure) {
        fmt::print("FAILED {}: {}\n", number, failure.what());
        return false;
    }
}

}  // namespace
}  // namespace brimhold

int main(int argumentCount, char** arguments) {
    using namespace brimhold;

    int first = 0;
    int cases = 100;
    std::filesystem::path file;
    CLI::App parser("Plays Brimhold on spoiled saves; see docs/testing.md.", "savefuzz");
    parser.add_option("--first", first, "The number of the first case, which is its seed (0)");
    parser.add_option("--cases", cases, "How many cases to run (100)");
    parser.add_option("SAVE", file, "The sound save to spoil, instead of a newcomer's")->check(CLI::ExistingFile);
    CLI11_PARSE(parser, argumentCount, arguments);

    const std::string soundSave = file.empty() ? SaveTrial::PlayedSave() : Files::Read(file).value();
    int failures = 0;
    for (int number = first; number < first + cases; ++number) failures += !Survives(soundSave, number);
    fmt::print("{} cases, {} failed\n", cases, failures);
    return failures > 0;
}
