#pragma once

#include <string>

#include "data/pool/PrefabComponent.h"

namespace brimhold {

/// The one way to make and remove objects of templates. Removing a poolable object parks it, and the next request for
/// its template gets it back as it was left: same pose, same active flag, same subscriptions.
class PrefabsManager {
public:
    /// Raised for every object handed out, new or reused.
    static inline StaticEvent<Ref<PrefabComponent>> OnInstantiatePrefab;

    /// Empty, and logged, without a template.
    static Ref<PrefabComponent> Instantiate(Ref<PrefabComponent> prefabComponent, Ref<Transform> parent = {},
                                            bool addToPoolOnLevelUnload = false);
    /// For a template listed in `PrefabsManagerData`; empty for any other id.
    static Ref<PrefabComponent> Instantiate(const std::string& uniqueId, Ref<Transform> parent = {},
                                            bool addToPoolOnLevelUnload = false);

    /// Removes the object now, or after `delay` seconds of game time. A second request while one is pending removes it
    /// at once. An empty reference and a parked object are ignored.
    static void Destroy(Ref<SceneObject> go, float delay = 0);
    static void Destroy(Ref<PrefabComponent> prefabComponent, float delay = 0);

private:
    static Ref<PrefabComponent> Create(Ref<PrefabComponent> prefabComponent, Ref<Transform> parent);
};

}  // namespace brimhold
