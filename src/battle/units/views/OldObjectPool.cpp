/*
 * Keeps parked views in one list per kind, behind static calls that reach the instance registered
 * at creation. Taking a view pops the last one parked or instantiates the template; returning one
 * resets it and hangs it under the hidden parent.
 */
#include "battle/units/views/OldObjectPool.h"

#include "engine/scene/Templates.h"

namespace brimhold {
namespace {

PerRun<Ref<OldObjectPool>> instance;

}  // namespace

ENGINE_REGISTER(OldObjectPool)

void OldObjectPool::OnCreate() {
    *instance = this;
    for (const Ref<ViewPoolObject>& prefab : prefabs) objectsTypeToPrefab[prefab->type] = prefab->object;
}

Ref<SceneObject> OldObjectPool::GetObject(ViewObjectType objectType, bool isEditor) {
    const Ref<OldObjectPool> self = *instance;
    if (!self || !self->objectsTypeToPrefab.contains(objectType)) {
        Log::Error("OldObjectPool has no template for {}", EnumName(objectType));
        return {};
    }
    std::vector<Ref<SceneObject>>& parked = self->pool[objectType];
    if (isEditor || parked.empty()) return Instantiate(self->objectsTypeToPrefab.at(objectType));

    const Ref<SceneObject> view = parked.back();
    parked.pop_back();
    // Leaving the inactive parent is what lets the view become active again.
    view->transform->SetParent(nullptr);
    return view;
}

void OldObjectPool::AddToPool(Ref<SceneObject> view) {
    const Ref<OldObjectPool> self = *instance;
    if (!self) {
        Destroy(view);
        return;
    }
    const Ref<ViewPoolObject> pooled = view->Get<ViewPoolObject>();
    pooled->ResetComponent();
    // Adding the same view twice must not list it twice, or two callers would receive one object.
    AddUnique(self->pool[pooled->type], view);
    view->transform->SetParent(self->hidedTransform);
}

}  // namespace brimhold
