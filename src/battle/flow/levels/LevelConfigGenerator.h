#pragma once

#include "battle/flow/levels/LevelConfig.h"

namespace brimhold {

/// Works out a level's battle: its place in the location sets the size, and the location the enemies and their
/// strength.
class LevelConfigGenerator {
public:
    struct Parameters {
        float allUnitsPower;
        float startPlayerPressureMultiplier;
    };

    /// For the current level.
    static LevelConfig GetLevelConfig();
    // What their tables do not list gets the last, hardest entry.
    static Parameters GetParameters(int levelIndex);
    static float UnitsMultiplier(int locationId);
};

}  // namespace brimhold
