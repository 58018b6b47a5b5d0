#pragma once

#include <string>

#include "core/Prelude.h"

namespace brimhold {

class Health;

/// The kind of card choice that reaching a main level offers.
enum class LevelUpType { MainOnlyBuildings, MainWithoutBuildings, MainAll, BuildingLevel };

/// Turns kills into experience within a battle. Every card holder collects it, but only the main holder levels up.
class InGameLevelManager {
public:
    static inline StaticEvent<int> OnAddExperience;
    /// With the holder's id, and only while a battle runs.
    static inline StaticEvent<const std::string&> OnGainLevel;

    /// Begins a battle, with no holders.
    static void Initialization();
    /// Starts a holder, or starts it again, at level 0 without experience.
    static void AddHolder(const std::string& holderId);
    /// To every holder.
    static void AddExperience(int count);
    /// Raises the main level by one if its experience allows, and drops the surplus.
    static void CheckExperience();

    static int CurrentMainLevel();
    static void SetCurrentMainLevel(int level);
    // Both are 0 for an unknown holder.
    static int CurrentExperience(const std::string& holderId);
    static int CurrentLevel(const std::string& holderId);

    /// What it takes to leave each main level. The highest level has no entry.
    static OrderedMap<int, int>& MainNeedExperience();
    /// What fills a building's experience bar at this level.
    static int NeedExperience(int level);
    static LevelUpType GetLevelUpType(int level);

private:
    static void OnSomeOneDeath(Ref<Health> health, int id);
    static void OnSecondTick();
};

}  // namespace brimhold
