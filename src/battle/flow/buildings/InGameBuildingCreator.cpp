/*
 * Instantiates the prefab named by a building entity's data and returns its InGameBuilding, which
 * the caller still has to place and initialize.
 */
#include "battle/flow/buildings/InGameBuildingCreator.h"

#include "battle/flow/buildings/InGameBuilding.h"
#include "data/entities/EntitiesDataManager.h"
#include "data/pool/PrefabData.h"
#include "data/pool/PrefabsManager.h"

namespace brimhold {

Ref<InGameBuilding> InGameBuildingCreator::CreateBuilding(int buildingId) {
    const Ref<PrefabComponent> prefab = EntitiesDataManager::GetComponent<PrefabData>(buildingId).PrefabComponent;
    // Checked on the template itself, so a prefab without the component is refused before a copy
    // is made.
    if (!prefab || !prefab->object->Get<InGameBuilding>()) {
        Log::Error("Entity {} has no template of a building", buildingId);
        return {};
    }
    return PrefabsManager::Instantiate(prefab)->object->Get<InGameBuilding>();
}

}  // namespace brimhold
