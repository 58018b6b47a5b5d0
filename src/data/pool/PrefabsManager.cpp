/*
 * Hands out instances of templates and takes them back, reusing poolable ones. A request first
 * asks the pool and creates an object only when that gives nothing; either way listeners hear of
 * it before the caller gets it. Removal goes back through the same state: a poolable instance is
 * parked, another is destroyed. Instances marked for it are also removed before a scene unloads.
 */
#include "data/pool/PrefabsManager.h"

#include "core/LevelUnload.h"
#include "data/entities/EntitiesDataManager.h"
#include "data/pool/ObjectsPool.h"
#include "data/pool/PrefabsManagerData.h"
#include "engine/scene/Templates.h"

namespace brimhold {
namespace {

struct State {
    ObjectsPool objectsPool;
    std::vector<Ref<PrefabComponent>> objectsToDestroyOnLevelChange;
    std::optional<PrefabsManagerData> prefabsData;
};
// Declared ahead because the state's start-up function subscribes it, while its own body uses the
// state.
void OnLevelChangeDestroy();
PerRun<State> state{[] { LevelUnload::OnBeforeUnloadScene.Add(&OnLevelChangeDestroy); }};

void OnLevelChangeDestroy() {
    // Nothing else takes entries off this list, so references that have become empty are dropped
    // here.
    std::erase(state->objectsToDestroyOnLevelChange, nullptr);
    // A pool listener may make objects, so walk a copy.
    for (const auto& instance : std::vector(state->objectsToDestroyOnLevelChange)) PrefabsManager::Destroy(instance);
}

const PrefabsManagerData& PrefabsData() {
    // The settings are copied at the first lookup by id and the index is built on that copy.
    // Without settings the copy is empty, and every id gives an empty reference.
    if (!state->prefabsData) {
        const auto* settings = EntitiesDataManager::GetManagerData<PrefabsManagerData>();
        state->prefabsData.emplace(settings ? *settings : PrefabsManagerData{}).Cache();
    }
    return *state->prefabsData;
}

}  // namespace

Ref<PrefabComponent> PrefabsManager::Instantiate(Ref<PrefabComponent> prefabComponent, Ref<Transform> parent,
                                                 bool addToPoolOnLevelUnload) {
    if (!prefabComponent) {
        Log::Error("PrefabComponent is null");
        return {};
    }
    // Starting the state subscribes the level cleanup, so it has to happen before the first
    // instance exists.
    state.EnsureStarted();
    prefabComponent->EnsureUniqueId();

    Ref<PrefabComponent> instance;
    // The pool may have nothing parked for this template; the empty result then leads to Create.
    if (prefabComponent->CanPool) instance = state->objectsPool.Take(prefabComponent, parent);
    if (!instance) instance = Create(prefabComponent, parent);
    if (!instance) return {};

    // Set on reused instances too, replacing the choice of the previous request, and before the
    // event so that listeners see the current one.
    instance->SetAddToPoolOnLevelUnload(addToPoolOnLevelUnload);
    OnInstantiatePrefab.Raise(instance);
    return instance;
}

Ref<PrefabComponent> PrefabsManager::Instantiate(const std::string& uniqueId, Ref<Transform> parent,
                                                 bool addToPoolOnLevelUnload) {
    const Ref<PrefabComponent> prefab = PrefabsData().Get(uniqueId);
    return prefab ? Instantiate(prefab, parent, addToPoolOnLevelUnload) : nullptr;
}

Ref<PrefabComponent> PrefabsManager::Create(Ref<PrefabComponent> prefabComponent, Ref<Transform> parent) {
    const Ref<PrefabComponent> instance = engine::Instantiate(prefabComponent, parent);
    if (!instance) return {};
    // Destroy accepts only instances with this mark; others are logged and go straight to the
    // engine.
    instance->isManaged = true;
    // Listed at creation only. An instance that comes back from the pool is still listed, so it
    // never gets a second entry.
    if (instance->DestroyOnLevelChange) state->objectsToDestroyOnLevelChange.push_back(instance);
    return instance;
}

void PrefabsManager::Destroy(Ref<SceneObject> go, float delay) {
    if (!go || go->IsBeingDestroyed()) return;
    const Ref<PrefabComponent> instance = go->Get<PrefabComponent>();
    if (!instance || !instance->isManaged) {
        Log::Error("Something Wrong: {}", go->name);
        return engine::Destroy(go, delay);
    }
    // A delay that began while it was parked would end its next life.
    if (instance->InPoolNow()) return;

    // Only the first delayed request waits. After Destroy(go, 5), a call of Destroy(go, 2) one
    // second later finds a pending Id, skips this branch and removes the object at second 1.
    if (delay != 0 && instance->delayedDestroy.Id == 0) {
        instance->delayedDestroy = DelayCallManager::DelayCall([go] { Destroy(go); }, delay);
        return;
    }
    // Clears the pending call before parking, or it would fire later and remove the object during
    // its next use.
    std::exchange(instance->delayedDestroy, {}).Cancel();
    if (instance->CanPool) return state->objectsPool.Add(instance);
    engine::Destroy(go);
}

void PrefabsManager::Destroy(Ref<PrefabComponent> prefabComponent, float delay) {
    if (prefabComponent) Destroy(prefabComponent->object, delay);
}

}  // namespace brimhold
