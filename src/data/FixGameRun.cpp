/*
 * Chooses at creation between removing its object and building the start-up objects.
 */
#include "data/FixGameRun.h"

#include "core/ApplicationLoader.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"

namespace brimhold {
namespace {

struct State {
    bool isFixGameRun = false;
};
PerRun<State> state;

}  // namespace

ENGINE_REGISTER(FixGameRun)

bool FixGameRun::IsFIxGameRun() {
    return state->isFixGameRun;
}

void FixGameRun::OnCreate() {
    // `ApplicationLoader` keeps its object across scene loads, so a run begun in the first scene
    // still finds it here.
    if (Scenes::Find<ApplicationLoader>()) return Destroy(object);
    // Set first, because start-up reads it.
    state->isFixGameRun = true;
    Instantiate(Templates::Named(managers), {}, Placement{});
}

}  // namespace brimhold
