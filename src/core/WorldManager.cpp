/*
 * Takes a level through a timed chain of static events. Two seconds after creation the scene
 * counts as initialized, and 1.5 seconds later the loading window is asked to close. The answer to
 * that request ends the chain.
 */
#include "core/WorldManager.h"

#include "core/DelayCallManager.h"
#include "core/DelegateExtensions.h"
#include "engine/scene/Scenes.h"

namespace brimhold {
namespace {

constexpr float SecondsUntilReady = 2;
constexpr float SecondsUntilLoadingCloses = 1.5f;

struct State {
    Ref<WorldManager> instance;
};
PerRun<State> state;

}  // namespace

ENGINE_REGISTER(WorldManager)

Ref<WorldManager> WorldManager::Instance() {
    // Searches again once the remembered object is gone, so that the next level's own is found.
    if (!state->instance) state->instance = Scenes::Find<WorldManager>();
    return state->instance;
}

bool WorldManager::IsAvailablePanelResource(int resourceType) const {
    return Contains(AvailableWorldPanelResources, resourceType);
}

void WorldManager::OnCreate() {
    OnBeforeInitialization.Raise();
    OnLoadingWindowClosed.Add(this, &WorldManager::FinishLoading);
    Log::Error("Вызвать ивент когда нужно!!!");
    // Passing `this` as the owner drops the call if the level goes away first.
    DelayCallManager::DelayCall(this, &WorldManager::OnFirstTilesManagerInitialize, SecondsUntilReady);
}

void WorldManager::OnFirstTilesManagerInitialize() {
    // Set before the events, so that subscribers who ask already get true.
    isInitialization = true;
    DelegateExtensions::SafeInvoke(OnInitialization);
    DelegateExtensions::SafeInvoke(OnAfterAllInitialization);
    DelayCallManager::DelayCall([] { OnCloseLoadingWindow.Raise(); }, SecondsUntilLoadingCloses);
}

void WorldManager::FinishLoading() {
    OnAfterLoadingWindowInitialization.Raise();
    OnLoadingWindowClosed.Remove(this, &WorldManager::FinishLoading);
}

}  // namespace brimhold
