/*
 * Runs each delayed call as a routine on a host component, with its id in a set of pending ones.
 * Cancelling only takes the id out: the routine still wakes, finds it missing and does nothing.
 */
#include "core/DelayCallManager.h"

#include "engine/scene/Scenes.h"

namespace brimhold {
namespace {

struct State {
    Ref<DelayCallManager> instance;
    // Starts at 1 because 0 is the id that names no call.
    int delayMaxIndex = 1;
};
PerRun<State> state;

}  // namespace

ENGINE_REGISTER(DelayCallManager)

DelayCallManager::DelayCallData DelayCallManager::DelayCall(std::function<void()> action, float delayTime,
                                                            bool scaledTime) {
    const int id = state->delayMaxIndex++;
    if (action) {
        DelayCallManager& host = *Instance();
        host.pendingIds.insert(id);
        host.StartRoutine(host.CallWhenDue(std::move(action), delayTime, id, scaledTime));
    }
    return {id};
}

void DelayCallManager::Cancel(int id) {
    // Uses the stored host and not `Instance`, which would create one just to cancel nothing.
    if (state->instance) state->instance->pendingIds.erase(id);
}

void DelayCallManager::StopAll() {
    if (state->instance) DestroyNow(state->instance->object);
}

Ref<DelayCallManager> DelayCallManager::Instance() {
    Ref<DelayCallManager>& instance = state->instance;
    if (!instance) instance = Scenes::Find<DelayCallManager>();
    if (!instance) {
        instance = SceneObject::Create("DelayCallManager")->Add<DelayCallManager>();
        Scenes::KeepAcrossLoads(instance->object);
    }
    return instance;
}

Routine DelayCallManager::CallWhenDue(std::function<void()> action, float delayTime, int id, bool scaledTime) {
    co_await Wait(scaledTime ? Wait::Clock::Game : Wait::Clock::Real, delayTime);
    // The id is gone before the action runs, so an action that cancels itself changes nothing.
    if (pendingIds.erase(id) > 0) action();
}

}  // namespace brimhold
