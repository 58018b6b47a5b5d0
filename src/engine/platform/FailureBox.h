#pragma once

#include <string>

namespace engine {

/// Tells a player why the program has to end when standard error would not: one who started it from the desktop never
/// sees that stream.
class FailureBox {
public:
    /// Shows `reason` in a message box and waits until it is closed, when `IsWanted` says so and a display can show
    /// one.
    static void Show(const std::string& title, const std::string& reason);

    /// Only where nobody reads standard error and nobody may be left waiting on the box: a terminal shows the line
    /// already, and automated runs, which have no terminal either, tell themselves apart by a `CI` variable or by a
    /// video driver that draws nowhere. Either is null when not set.
    static bool IsWanted(bool standardErrorIsTerminal, const char* ci, const char* videoDriver);
};

}  // namespace engine
