#pragma once

#include <vector>

#include "menus/buildings/BuildingUpgradesAbilityItem.h"

namespace brimhold {

/// The rows of a building's ability slots.
class BuildingUpgradesAbilityContent : public Component {
public:
    void Init();
    void UpdateItems(int id);

private:
    /// What one slot has cost, the others can no longer spend.
    void OnUpgradeItem();

    std::vector<Ref<BuildingUpgradesAbilityItem>> items;

    ENGINE_COMPONENT(BuildingUpgradesAbilityContent, Component, ())
};

}  // namespace brimhold
