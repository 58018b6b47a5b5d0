/*
 * Numbers ids from one counter that the prefixes share; it is raised before use, so the first is
 * 2.
 */
#include "battle/units/stats/SourceIdManager.h"

#include "core/Prelude.h"

namespace brimhold {
namespace {

struct State {
    std::int64_t lastIndex = 1;
};
PerRun<State> state;

}  // namespace

std::string SourceIdManager::RegisterNewSource(std::string_view prefix) {
    return fmt::format("{}{}", prefix, ++state->lastIndex);
}

}  // namespace brimhold
