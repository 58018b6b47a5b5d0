#pragma once

#include <vector>

#include "battle/flow/buildings/InGameBuildingPlace.h"

namespace brimhold {

/// The level's build places, which fill up in the order in which the scene lists them.
class InGameBuildingPlaceManger : public Component {
public:
    static constexpr int AllPlaces = -1;

    std::vector<Ref<InGameBuildingPlace>> Places;

    void Initialization(int unlockedPlaceCount = AllPlaces);
    /// The first without a building, unlocked or not; empty when all are taken.
    Ref<InGameBuildingPlace> GetFreePlace() const;

private:
    Ref<Transform> placesContainer;

    ENGINE_COMPONENT(InGameBuildingPlaceManger, Component, (placesContainer))
};

}  // namespace brimhold
