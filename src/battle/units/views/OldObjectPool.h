#pragma once

#include <vector>

#include "data/pool/ViewPoolObject.h"

namespace brimhold {

/// A plain pool of floating views with one template for each kind. A scene holds one at most.
class OldObjectPool : public Component {
public:
    /// A parked view of that kind, or a new one; with `isEditor` always a new one. Empty for a kind without a template.
    static Ref<SceneObject> GetObject(ViewObjectType objectType, bool isEditor = false);
    static void AddToPool(Ref<SceneObject> view);

private:
    void OnCreate() override;

    /// Of two of one kind, the later counts.
    std::vector<Ref<ViewPoolObject>> prefabs;
    /// The inactive parent of the parked views.
    Ref<Transform> hidedTransform;

    OrderedMap<ViewObjectType, Ref<SceneObject>> objectsTypeToPrefab;
    OrderedMap<ViewObjectType, std::vector<Ref<SceneObject>>> pool;

    ENGINE_COMPONENT(OldObjectPool, Component, (prefabs, hidedTransform))
};

}  // namespace brimhold
