#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "core/Prelude.h"
#include "playtest/Arguments.h"
#include "playtest/ErrorLog.h"

namespace brimhold {

/// Runs the real game without a display, as fast as it can, by commands of one line each. The same options and the
/// same commands give the same run. Whatever fails throws, with the reason.
class Playtest {
public:
    using Json = nlohmann::ordered_json;
    using Command = std::function<void(const Arguments&)>;

    static constexpr float FrameSeconds = 1.0f / 60;
    /// Where the wall clock starts unless the options say: 2025-06-15 12:00 UTC.
    static constexpr double DefaultUtc = 1'749'988'800;

    explicit Playtest(const LaunchOptions& options = {});

    /// Runs one line and returns the last result it printed, or null.
    Json Run(std::string_view line);
    /// Stops at the first command that fails. A fault lets the script go on, but fails it at the end.
    void RunScript(std::istream& script, std::ostream& results);

    /// Runs one frame, with the game back in front if it had lost focus.
    void Step();
    void Wait(double seconds);
    /// Steps until `done` holds, and says whether it came to that in time.
    bool WaitUntil(const std::function<bool()>& done, double seconds);
    Bitmap Screenshot() { return game.Screenshot(); }
    Json State() const;

    /// `usage` starts with the command's name.
    void AddCommand(const std::string& usage, Command command);
    void AddStateField(std::string name, std::function<Json()> read);
    void Print(Json result);

private:
    struct Entry {
        std::string usage;
        Command run;
    };

    // Before the game, to hear it start.
    ErrorLog errors;
    Game game;
    std::map<std::string, Entry, std::less<>> commands;
    std::vector<std::pair<std::string, std::function<Json()>>> stateFields;
    Json lastResult;
    std::ostream* output = nullptr;
};

}  // namespace brimhold
