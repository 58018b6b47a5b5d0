/*
 * Builds the index from id to template that lookups read; of two templates with one id, the first
 * in the list wins.
 */
#include "data/pool/PrefabsManagerData.h"

namespace brimhold {

ENGINE_REGISTER(PrefabsManagerData)

void PrefabsManagerData::Cache() {
    // Without this, a repeated call would report each template as a duplicate of itself.
    cacheByID.clear();
    for (const Ref<PrefabComponent>& prefab : Prefabs) {
        if (!prefab) {
            Log::Error("PrefabsManagerData has an empty entry");
        } else if (cacheByID.contains(prefab->EnsureUniqueId())) {
            Log::Error("PrefabsManagerData has a second template with the id {}", prefab->UniqueId);
        } else {
            cacheByID[prefab->UniqueId] = prefab;
        }
    }
}

}  // namespace brimhold
