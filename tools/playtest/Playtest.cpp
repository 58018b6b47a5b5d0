/*
 * Feeds text commands to a running game and advances it in frames of fixed length. Run splits a
 * line into name and arguments and calls the registered command, which answers through Print;
 * RunScript does this for a whole stream and adds the place of a failure. Wait and WaitUntil move
 * the game through Step, so its length of frame and its check for a game that has quit hold for
 * them too.
 */
#include "playtest/Playtest.h"

#include <istream>
#include <ostream>

#include "engine/base/Faults.h"
#include "engine/platform/Application.h"
#include "playtest/commands/Commands.h"

namespace brimhold {
namespace {

constexpr std::string_view Blanks = " \t\r";

LaunchOptions WithSimulatedClock(LaunchOptions options) {
    options.run.simulatedUtc = options.run.simulatedUtc.value_or(Playtest::DefaultUtc);
    return options;
}

// Rounds, as the float frame length is not exactly 1/60 and 0.8 seconds could otherwise fall just
// short of 48 frames.
int FramesIn(double seconds) {
    return RoundToInt(seconds / Playtest::FrameSeconds);
}

}  // namespace

// Commands and fields keep a reference to this object, so it must stay where it was built.
Playtest::Playtest(const LaunchOptions& options) : game(WithSimulatedClock(options), Game::Display::None) {
    AddAllCommands(*this);
    AddStateField("errors", [this] { return errors.Lines(); });
    AddStateField("fallenCasts", [this] { return errors.FallenCasts(); });
    // A player sees nothing before the first frame either.
    Step();
}

Playtest::Json Playtest::Run(std::string_view line) {
    line.remove_prefix(std::min(line.find_first_not_of(Blanks), line.size()));
    if (line.empty() || line.starts_with('#')) return nullptr;

    const std::string_view name = line.substr(0, line.find_first_of(Blanks));
    const auto command = commands.find(name);
    if (command == commands.end()) {
        std::string known;
        for (const auto& entry : commands) known += ' ' + entry.first;
        throw std::runtime_error(fmt::format("unknown command; there are:{}", known));
    }

    // A command that prints nothing must return null, not the answer of the one before.
    lastResult = nullptr;
    try {
        command->second.run(Arguments(line.substr(name.size())));
    } catch (const Arguments::Mismatch&) {
        throw std::runtime_error("usage: " + command->second.usage);
    }
    return lastResult;
}

void Playtest::RunScript(std::istream& script, std::ostream& results) {
    std::string place = "at start-up";
    std::string firstFault;
    const auto noteFault = [&] {
        if (firstFault.empty() && Faults::Count() > 0)
            firstFault = fmt::format("{}: fault: {}", place, Faults::First());
    };

    // Catches faults from building the game, before any line has run.
    noteFault();
    output = &results;
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        place = fmt::format("line {} ({})", number, line.substr(0, line.find('\r')));
        try {
            Run(line);
        } catch (const std::exception& failure) {
            // The stream belongs to the caller, so the pointer must not outlive this call, not
            // even on a throw.
            output = nullptr;
            noteFault();
            throw std::runtime_error(fmt::format("{}: {}{}{}", place, failure.what(),
                                                 firstFault.empty() ? "" : "; before that, ", firstFault));
        }
        noteFault();
    }
    output = nullptr;
    if (!firstFault.empty()) throw std::runtime_error(firstFault);
}

void Playtest::Step() {
    if (Application::HasQuit()) throw std::runtime_error("the game has quit");
    Application::SetFocus(true);
    game.Step(FrameSeconds);
}

void Playtest::Wait(double seconds) {
    for (int frames = FramesIn(seconds); frames > 0; --frames) Step();
}

// `done` is asked before the first step and once more after the last: 30 seconds make up to 1800
// steps and 1801 checks, and zero seconds a single check.
bool Playtest::WaitUntil(const std::function<bool()>& done, double seconds) {
    for (int frames = FramesIn(seconds); !done(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

Playtest::Json Playtest::State() const {
    Json state = Json::object();
    for (const auto& [name, read] : stateFields) state[name] = read();
    return state;
}

// The first word is the key, so "tap NAME, or tap X Y" is found as tap. A second command of the
// same name replaces the first.
void Playtest::AddCommand(const std::string& usage, Command command) {
    commands[usage.substr(0, usage.find(' '))] = {usage, std::move(command)};
}

void Playtest::AddStateField(std::string name, std::function<Json()> read) {
    stateFields.emplace_back(std::move(name), std::move(read));
}

void Playtest::Print(Json result) {
    // Flushed, so that whoever feeds the script line by line can read each answer first.
    if (output) *output << result.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    lastResult = std::move(result);
}

}  // namespace brimhold
