#include "engine/base/Tracked.h"

#include <limits>

namespace engine {
namespace {

constinit std::vector<std::uint32_t> freeSlots;

}  // namespace

Tracked::Tracked() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(Handle::generations.size()));
        Handle::generations.push_back(1);
    }
    handle.slot = freeSlots.back();
    handle.generation = Handle::generations[handle.slot];
    freeSlots.pop_back();
}

void Tracked::Expire() {
    if (!handle.IsAlive()) return;
    // A slot that has used up its generations is retired instead of wrapping round.
    if (++Handle::generations[handle.slot] != std::numeric_limits<std::uint32_t>::max()) {
        freeSlots.push_back(handle.slot);
    }
}

}  // namespace engine
