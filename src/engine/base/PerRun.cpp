#include "engine/base/PerRun.h"

#include <utility>

#include "engine/base/Event.h"

namespace engine {
namespace {

constinit RunState* lastStarted = nullptr;

}  // namespace

void RunState::MarkStarted() {
    startedBefore = std::exchange(lastStarted, this);
}

void RunState::EndRun() {
    // A destructor may start another state or subscribe again, so go on until nothing is left.
    do {
        while (lastStarted) std::exchange(lastStarted, lastStarted->startedBefore)->TearDown();
        SubscriberList::ClearStaticEvents();
    } while (lastStarted);
}

}  // namespace engine
