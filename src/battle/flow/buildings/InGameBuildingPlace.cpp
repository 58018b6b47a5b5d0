/*
 * Keeps a plot's view and its building in step: Initialization shows the view, and SetBuilding
 * hides it and moves the building into the container.
 */
#include "battle/flow/buildings/InGameBuildingPlace.h"

#include "battle/flow/buildings/InGameBuilding.h"
#include "battle/units/stats/SourceIdManager.h"

namespace brimhold {

ENGINE_REGISTER(InGameBuildingPlace)

void InGameBuildingPlace::Initialization(Callback onSet) {
    onSetBuilding = std::move(onSet);
    PlaceID = transform->SiblingIndex();
    PlaceUniqueId = SourceIdManager::RegisterNewSource("InGameBuildingPlace_");
    view->SetActive(true);
}

void InGameBuildingPlace::SetBuilding(Ref<InGameBuilding> building) {
    Building = building;
    building->transform->SetParent(buildingContainer);
    building->transform->SetLocalPosition(Vec3());
    view->SetActive(false);
    // Comes last, so the callback finds the building already stored, attached and centred in the
    // container.
    if (onSetBuilding) onSetBuilding(this, building);
}

void InGameBuildingPlace::ClearBuilding() {
    view->SetActive(false);
    Building = {};
}

}  // namespace brimhold
