#pragma once

#include <vector>

#include "battle/flow/buildings/BuildingsSaveData.h"
#include "services/stock/Cost.h"

namespace brimhold {

/// Which buildings the player has opened and how far their ability slots are upgraded, with the prices and powers that
/// follow from that. A slot index that no building has is logged; it then reads as level 0 and cannot be set.
class BuildingsUpgradeSaveManager {
public:
    static constexpr int SlotCount = 3;
    /// Stands for the saved level of a slot.
    static constexpr int SavedLevel = -1;

    static inline StaticEvent<int> OnChangeLevel;
    /// A slot was set to level 1: the building and the slot.
    static inline StaticEvent<int, int> OnUnlockLAbilityIndex;
    static inline StaticEvent<int> OnOpenNewBuilding;

    /// Runs by itself at the first use.
    static void Initialization();
    static void Save();

    static bool IsOpen(int buildingId);
    /// Also unlocks its default cards.
    static void OpenBuilding(int buildingId);
    static std::vector<int> GetUnlockedBuildings();
    static void CheckBuildingDefaultCards(int buildingId, bool needEvent = true);

    static int GetLevel(int buildingId, int abilityIndex);
    static std::vector<int> GetLevels(int buildingId);
    static int GetMaxLevel(int buildingId, int abilityIndex);
    /// Stores no more than the ability's highest level.
    static void SetLevel(int buildingId, int abilityIndex, int level);

    /// The price of the slot's next level: gold, then the building's own resource.
    static std::vector<Cost> GetCost(int buildingId, int abilityIndex);
    static std::vector<Cost> TempGetCost(int buildingId, int abilityIndex) { return GetCost(buildingId, abilityIndex); }
    /// The one figure by which windows compare buildings.
    static int GetBuildingMainPower(int buildingId);
    /// The percent of power that a level adds to the slot's spells and units.
    static float TempGetAbilitiesPower(int buildingId, int abilityIndex, int level = SavedLevel);

    /// 0 when the building has no such slot.
    static int AbilityIndexToId(int buildingId, int abilityIndex);
    /// -1 when the building has no such ability.
    static int AbilityIdToIndex(int buildingId, int abilityId);

    /// Adds a closed record for a building that has none, which moves the others.
    static BuildingSaveData& GetBuildingSave(int buildingId);
};

}  // namespace brimhold
