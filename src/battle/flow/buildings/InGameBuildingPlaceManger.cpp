/*
 * Collects the places under placesContainer, prepares them and hands out the first that holds no
 * building.
 */
#include "battle/flow/buildings/InGameBuildingPlaceManger.h"

namespace brimhold {

ENGINE_REGISTER(InGameBuildingPlaceManger)

void InGameBuildingPlaceManger::Initialization(int unlockedPlaceCount) {
    Places = placesContainer->object->GetAllInChildren<InGameBuildingPlace>();
    for (int index = 0; index < CountOf(Places); ++index) {
        Places[index]->Initialization();
        // With a count of 2, indexes 0 and 1 are unlocked. AllPlaces needs its own test because no
        // index is below -1.
        Places[index]->SetUnlockState(unlockedPlaceCount == AllPlaces || index < unlockedPlaceCount);
    }
}

Ref<InGameBuildingPlace> InGameBuildingPlaceManger::GetFreePlace() const {
    for (const Ref<InGameBuildingPlace>& place : Places) {
        if (!place->Building) return place;
    }
    return {};
}

}  // namespace brimhold
