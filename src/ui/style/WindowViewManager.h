#pragma once

#include "ui/style/WindowsViewDataManager.h"

namespace brimhold {

/// Looks up the interface's styles. A key that the design data lacks is logged and gets plain white.
class WindowViewManager {
public:
    static const WindowsViewDataManager& Data();

    static Sprite GetBuildingRoleIconSprite(BuildingRoleType buildingRoleType);
    static RarityColorsData GetBuildingRarityColor(RarityType rarityType);
    static AbilityTypeStyleData GetAbilityTypeStyle(AbilityViewType abilityViewType);
    /// The first style that lists the resource; null, and not logged, when none does.
    static const ResourceTypeStyleData* FindResourceTypeStyle(int resourceId);
};

}  // namespace brimhold
