/*
 * Lets a component switch itself on and off and run routines that end with it. Changes of state go
 * to Lifecycle, and the component keeps handles to its routines so that StopRoutines can reach
 * them.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// The action is taken by value, so that the coroutine keeps it alive across the wait.
Routine WaitThenCall(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

void Component::SetEnabled(bool value) {
    enabled = value;
    Lifecycle::Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (destroyed) return {};
    if (!object->IsActive()) {
        Log::Warning("A routine cannot start on the inactive object {}", object->Path());
        return {};
    }
    // Handles of finished routines are swept out only when the list is full, just before it would
    // have to grow.
    if (routines.size() == routines.capacity()) std::erase_if(routines, std::not_fn(&RoutineHandle::IsRunning));
    const RoutineHandle handle = Routines::Adopt(std::move(routine), typeid(*this));
    // Listed before its first turn, so that a StopRoutines called within that turn reaches it.
    routines.push_back(handle);
    Routines::RunFirstTurn(handle);
    return handle;
}

RoutineHandle Component::CallAfter(float seconds, std::function<void()> action) {
    return StartRoutine(WaitThenCall(seconds, std::move(action)));
}

void Component::StopRoutines() {
    while (!routines.empty()) {
        // Each handle leaves the list before its routine stops, so the list may change meanwhile.
        const RoutineHandle last = routines.back();
        routines.pop_back();
        last.Stop();
    }
}

std::size_t Component::NextCastIndex() {
    static std::size_t count = 0;
    return count++;
}

void Component::OnFixedUpdate() {
    Lifecycle::NeverCall(*this, FixedUpdate);
}

void Component::OnUpdate() {
    Lifecycle::NeverCall(*this, Update);
}

void Component::OnLateUpdate() {
    Lifecycle::NeverCall(*this, LateUpdate);
}

}  // namespace engine
