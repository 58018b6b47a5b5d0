#pragma once

#include <string>

namespace brimhold {

/// The player's place in the sequence of levels, which moves on with every win, and the tables indexed by it.
class LevelsManager {
public:
    /// The levels after it repeat earlier ones.
    static constexpr int MaxLevel = 4;

    /// The level to play next, counted from 0 over the whole campaign.
    static int CurrentLevel();
    static void SetLevel(int level);
    /// A bonus level does not count.
    static void SetNextLevel();
    static int CurrentZone();
    static void SetZone(int zoneId);

    /// The scene of the current level's location.
    static std::string GetLevelSceneName();
    /// The current level as a player counts it, such as "7" or "7_b".
    static std::string GetLevelNameIndex();
    static std::string GetMainSceneName() { return "DrossmereTest2"; }

    /// The level that `currentLevel` is, or repeats.
    static int GetLevelId(int currentLevel = CurrentLevel());
    static bool IsNextLevelBonus();
    /// Empty unless the level before the current one leads to a bonus level.
    static std::string GetBonusLevelSceneName();
    static int GetSoftCount();
};

}  // namespace brimhold
