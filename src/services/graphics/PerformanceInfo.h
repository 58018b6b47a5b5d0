#pragma once

#include <string>

namespace brimhold {

/// What the start-up probe found out about the device, and what its presets chose.
struct PerformanceInfo {
    /// Assumed when nothing was measured.
    static constexpr int DefaultFPS = 30;

    bool NeedShadows = true;
    int StartTestFPS = DefaultFPS;
    bool NeedPostEffects = true;
    /// The preset's name, for analytics.
    std::string QualitySetting = "Default";

    static PerformanceInfo& Current();
};

}  // namespace brimhold
