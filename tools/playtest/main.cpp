/*
 * Runs one playtest script, from a file or standard input, with its output on standard output.
 */
#include <fstream>
#include <iostream>

#include "app/CommandLine.h"
#include "playtest/Playtest.h"

int main(int argumentCount, char** arguments) {
    using namespace brimhold;

    LaunchOptions options;
    std::string script;
    CommandLine commandLine("playtest", "Plays Brimhold from a script, without a display; see docs/testing.md.",
                            options);
    commandLine.AddScriptOptions(script);
    return commandLine.Run(argumentCount, arguments, [&] {
        std::ifstream file;
        // For "-" the file stays closed, which selects std::cin below.
        if (script != "-") {
            file.open(script);
            // A directory can open without an error, so it is refused separately.
            if (!file || std::filesystem::is_directory(script))
                throw std::runtime_error("cannot read the script " + script);
        }
        Playtest(options).RunScript(file.is_open() ? file : std::cin, std::cout);
    });
}
