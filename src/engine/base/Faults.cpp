/*
 * Keeps a per-run count of faults and the text of the first one, and sends each fault to the log
 * as an error.
 */
#include "engine/base/Faults.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"

namespace engine {
namespace {

struct State {
    int count = 0;
    std::string first;
};
PerRun<State> state;

}  // namespace

void Faults::Report(std::string_view message) {
    // The count goes up before the line is logged, so a log listener that asks already sees this
    // fault.
    if (state->count++ == 0) state->first = message;
    Log::Error("Fault: {}", message);
}

void Faults::Report(const std::exception& failure, const std::type_info& where) {
    Report(fmt::format("{} (in {})", failure.what(), TypeName(where)));
}

int Faults::Count() {
    return state->count;
}

const std::string& Faults::First() {
    return state->first;
}

void Faults::Clear() {
    *state = {};
}

}  // namespace engine
