#pragma once

#include <vector>

#include "core/Prelude.h"

namespace brimhold {

/// What one battle is made of.
struct LevelConfig {
    /// Entity ids, the cheapest kind first.
    std::vector<int> AvailableEnemies;
    /// The budget that enemies are bought from.
    float AllUnitsPower = 0;
    /// Scales the stats of every enemy.
    float UnitsPowerMultiplier = 1;
    /// How far the spawner overrates the player at the start.
    float StartPlayerPressureMultiplier = 2;
    /// For killing the whole budget.
    float ExperienceReward = 100;
    /// The budget never runs out, so the level cannot be won.
    bool InfinityEnemies = false;

    /// The share of the budget that this much killed power is, from 0 to 1.
    float KilledShare(float killedPower) const { return InverseLerp(0, AllUnitsPower, killedPower); }
    /// The killed share of the reward, but never less than a tenth.
    float ExperienceFor(float killedPower) const { return ExperienceReward * std::max(KilledShare(killedPower), 0.1f); }

    ENGINE_RECORD(LevelConfig, (AvailableEnemies, AllUnitsPower, UnitsPowerMultiplier, StartPlayerPressureMultiplier,
                                ExperienceReward, InfinityEnemies))
};

}  // namespace brimhold
