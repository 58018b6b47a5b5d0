#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace brimhold {

/// How a level ended.
struct LevelResult {
    static constexpr std::string_view SaveKey = "LevelResult";

    /// Of the application that played it.
    std::string Version;
    /// Counted from 0 over the whole campaign.
    int Level = 0;
    /// Whole seconds on the clock, pauses included.
    int LevelTime = 0;
    /// What the rewards are scaled by.
    float LevelExperience = 0;
    std::string LevelName;
    std::string LevelNameIndex;
    /// Whether it was won.
    bool IsComplete = false;
    bool NextLevelBonus = false;
    int FPS_avg = 0;
    int FPS_perc1 = 0;
    int FPS_perc5 = 0;

    ENGINE_RECORD(LevelResult, (Version, Level, LevelTime, LevelExperience, LevelName, LevelNameIndex, IsComplete,
                                NextLevelBonus, FPS_avg, FPS_perc1, FPS_perc5))
};

}  // namespace brimhold
