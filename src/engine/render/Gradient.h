#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// The value at `t`, from 0 to 1, of evenly spaced stops joined by straight lines. Without stops it is `T{}`.
template <class T>
T GradientAt(const std::vector<T>& stops, float t) {
    if (stops.size() < 2) return stops.empty() ? T{} : stops.front();
    const float place = Clamp01(t) * static_cast<float>(stops.size() - 1);
    const size_t before = std::min(static_cast<size_t>(place), stops.size() - 2);
    return LerpUnclamped(stops[before], stops[before + 1], place - static_cast<float>(before));
}

}  // namespace engine
