/*
 * Keeps the enabled lights in the order they were enabled, so disabling the newest hands the
 * daylight back to the one before it.
 */
#include "engine/render/Lighting.h"

#include "engine/base/Lists.h"
#include "engine/base/PerRun.h"

namespace engine {

ENGINE_REGISTER(Lighting)

namespace {

PerRun<std::vector<Lighting*>> enabledLights;

}  // namespace

Daylight Lighting::Current() {
    return enabledLights->empty() ? Daylight{} : enabledLights->back()->daylight;
}

void Lighting::OnEnable() {
    enabledLights->push_back(this);
}

void Lighting::OnDisable() {
    RemoveFirst(*enabledLights, this);
}

}  // namespace engine
