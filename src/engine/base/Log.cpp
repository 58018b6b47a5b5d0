/*
 * Formats each line once, then hands it to standard error while the log is on and to the
 * subscribers of `OnLine`.
 */
#include "engine/base/Log.h"

#include <cstdio>

#include "engine/base/PerRun.h"

namespace engine {
namespace {

struct State {
    bool enabled = true;
};
PerRun<State> state;

// Indexed by `LogLevel`, so the order must match the enumerators.
constexpr const char* LevelNames[] = {"info", "warning", "error"};

}  // namespace

void Log::SetEnabled(bool enabled) {
    state->enabled = enabled;
}

bool Log::IsEnabled() {
    return state->enabled;
}

void Log::Write(LogLevel level, fmt::string_view format, fmt::format_args args) {
    // Skips the formatting when nobody would get the line.
    if (!IsEnabled() && !OnLine.HasSubscribers()) return;
    const std::string line = fmt::vformat(format, args);
    if (IsEnabled()) std::fprintf(stderr, "%s: %s\n", LevelNames[static_cast<int>(level)], line.c_str());
    OnLine.Raise(level, line);
}

}  // namespace engine
