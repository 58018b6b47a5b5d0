#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "data/pool/PrefabComponent.h"

namespace brimhold {

/// Parked objects by template id, the last one parked being the first reused. They wait under an inactive holder that
/// outlasts scene loads, so their own active flags are never touched.
class ObjectsPool {
public:
    void Add(Ref<PrefabComponent> obj);
    /// Moves a parked object of the template under `parent`, keeping its world pose. Empty when none is parked.
    Ref<PrefabComponent> Take(Ref<PrefabComponent> prefab, Ref<Transform> parent = {});

private:
    Ref<Transform> HiddenTransform();

    std::unordered_map<std::string, std::vector<Ref<PrefabComponent>>> pool;
    Ref<Transform> hiddenTransform;
};

}  // namespace brimhold
