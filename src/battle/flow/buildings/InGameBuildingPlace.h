#pragma once

#include <functional>
#include <string>

#include "core/Prelude.h"

namespace brimhold {

class InGameBuilding;

/// A plot behind the wall that takes one building.
class InGameBuildingPlace : public Component {
public:
    using Callback = std::function<void(Ref<InGameBuildingPlace>, Ref<InGameBuilding>)>;

    int PlaceID = 0;
    std::string PlaceUniqueId;
    Ref<InGameBuilding> Building;
    bool IsUnlocked = false;

    void Initialization(Callback onSetBuilding = {});
    void SetBuilding(Ref<InGameBuilding> building);
    void ClearBuilding();
    void SetUnlockState(bool isUnlocked) { IsUnlocked = isUnlocked; }

private:
    /// Shown until something is built.
    Ref<SceneObject> view;
    Ref<Transform> buildingContainer;

    Callback onSetBuilding;

    ENGINE_COMPONENT(InGameBuildingPlace, Component, (view, buildingContainer))
};

}  // namespace brimhold
