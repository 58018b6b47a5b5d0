#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/Prelude.h"

namespace brimhold {

class InGameBuilding;
class InGameBuildingPlaceManger;

/// Raises the battle's buildings and lists them.
class InGameBuildingManager : public Component {
public:
    /// In the order in which they were built.
    std::vector<Ref<InGameBuilding>> Buildings;

    /// Those of the battle's manager; none when there is no battle.
    static std::span<const Ref<InGameBuilding>> BuildingsOnField();
    /// Empty when there is none.
    static Ref<InGameBuilding> FindOnField(const std::string& holderUniqueId);

    void Initialization(Ref<InGameBuildingPlaceManger> places);
    /// On the first free place; without one, nothing happens.
    void CreateNewBuilding(int buildingId);
    bool IsAvailableForCreateBuilding() const;
    /// Empty when there is none.
    Ref<InGameBuilding> GetBuilding(const std::string& holderUniqueId) const;

    /// For trying a battle without a die: about once a second, the first building that is ready fires a random slot.
    Routine CubeSimulation();

private:
    Ref<InGameBuildingPlaceManger> placeManager;

    ENGINE_COMPONENT(InGameBuildingManager, Component, ())
};

}  // namespace brimhold
