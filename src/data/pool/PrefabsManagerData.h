#pragma once

#include <string>
#include <vector>

#include "data/pool/PrefabComponent.h"

namespace brimhold {

/// Settings: the templates that code asks for by id.
struct PrefabsManagerData {
    std::vector<Ref<PrefabComponent>> Prefabs;
    OrderedMap<std::string, Ref<PrefabComponent>> cacheByID;

    /// Builds the index. An empty entry and the second template of an id are logged and left out.
    void Cache();
    Ref<PrefabComponent> Get(const std::string& uniqueId) const { return cacheByID.ValueOr(uniqueId); }

    ENGINE_RECORD(PrefabsManagerData, (Prefabs))
};

}  // namespace brimhold
