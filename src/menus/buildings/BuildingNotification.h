#pragma once

#include "core/Prelude.h"

namespace brimhold {

/// Says whether the player could buy an ability level right now, which is what the red dots of the menu mean.
class BuildingNotification {
public:
    static constexpr int MaxAbilityCount = 3;

    /// Raised while the battle window is open, by every change of the stock after which something can be bought.
    static inline StaticEvent<> OnCanUpgradeLevel;

    /// A locked slot never counts.
    static bool CanUpgradeBuildingAbility(int buildingId, int abilityIndex);
    static bool CanUpgradeBuilding(int buildingId);
    static bool CanUpgradeSomeBuilding();

    /// Stops the watching that began at first use.
    static void Cleanup();
};

}  // namespace brimhold
