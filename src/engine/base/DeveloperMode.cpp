/*
 * Keeps a single flag in per-run storage, which `Set` writes and `IsOn` reads.
 */
#include "engine/base/DeveloperMode.h"

#include "engine/base/PerRun.h"

namespace engine {
namespace {

PerRun<bool> developerMode;

}  // namespace

bool DeveloperMode::IsOn() {
    return *developerMode;
}

void DeveloperMode::Set(bool on) {
    *developerMode = on;
}

}  // namespace engine
