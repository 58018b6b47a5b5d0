#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/LaunchOptions.h"

namespace CLI {
class App;
}

namespace brimhold {

/// The options and the manners that the game and its test driver share: whatever goes wrong is one line on standard
/// error and a non-zero exit code.
class CommandLine {
public:
    /// Parsing fills `options`.
    CommandLine(const std::string& program, const std::string& description, LaunchOptions& options);
    ~CommandLine();

    /// Adds the seed, the clock and the script, which only a scripted run has.
    void AddScriptOptions(std::string& script);
    /// Also shows why the program failed in a message box with this title, for a player who started it from the
    /// desktop.
    void ShowFailuresInABox(std::string title) { boxTitle = std::move(title); }

    /// Parses the arguments and, unless they ask for help or the version, calls `program`. Returns the exit code.
    int Run(int argumentCount, char** arguments, const std::function<void()>& program);

private:
    int Fail(std::string reason, int exitCode) const;

    std::unique_ptr<CLI::App> parser;
    LaunchOptions& options;
    /// Empty for no box.
    std::string boxTitle;
};

}  // namespace brimhold
