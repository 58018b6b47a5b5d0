/*
 * Parks objects in one stack per template id and hands them out again. `inPoolNow` is set on the
 * way in and cleared on the way out, so an object is parked only once at a time.
 */
#include "data/pool/ObjectsPool.h"

#include "engine/scene/Scenes.h"

namespace brimhold {

void ObjectsPool::Add(Ref<PrefabComponent> obj) {
    // Set before anything else, so that `PrefabComponent::OnDisable` schedules no return for an
    // object that is being parked.
    if (std::exchange(obj->inPoolNow, true)) return;
    // Copied now because `OnAddToPool` raises an event, and the object may be gone afterwards.
    const std::string key = obj->UniqueId;
    obj->OnAddToPool();
    if (!obj) return;
    obj->transform->SetParent(HiddenTransform());
    pool[key].push_back(obj);
}

Ref<PrefabComponent> ObjectsPool::Take(Ref<PrefabComponent> prefab, Ref<Transform> parent) {
    std::vector<Ref<PrefabComponent>>& parked = pool[prefab->UniqueId];
    while (!parked.empty()) {
        const Ref<PrefabComponent> obj = parked.back();
        parked.pop_back();
        // An object can be destroyed while it is parked. Such entries are dropped and the next one
        // is tried.
        if (!obj || obj->object->IsBeingDestroyed()) continue;
        if (!std::exchange(obj->inPoolNow, false)) Log::Error("AlreadyTaken");
        obj->transform->SetParent(parent);
        return obj;
    }
    return {};
}

Ref<Transform> ObjectsPool::HiddenTransform() {
    // Made at first need, and again if the holder no longer exists.
    if (!hiddenTransform) {
        const Ref<SceneObject> holder = SceneObject::Create("ObjectsPoolHiddenTransform");
        holder->SetActive(false);
        Scenes::KeepAcrossLoads(holder);
        hiddenTransform = holder->transform;
    }
    return hiddenTransform;
}

}  // namespace brimhold
