#pragma once

#include <limits>

#include "core/Prelude.h"

namespace brimhold {

/// What the first `levels` levels of an item weigh together, when each weighs 1 at first and three times as much after
/// every `levelsPerTier`. Both the price of a level and its bonus grow this way. It saturates.
inline int WeightOfLevels(int levels, int levelsPerTier) {
    constexpr int TierFactor = 3;
    int total = 0;
    int weight = 1;
    for (int level = 1; level <= levels && total < std::numeric_limits<int>::max(); ++level) {
        total = SaturatingAdd(total, weight);
        if (level % levelsPerTier == 0) weight = SaturatingMultiply(weight, TierFactor);
    }
    return total;
}

}  // namespace brimhold
