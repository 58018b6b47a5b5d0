#pragma once

#include "engine/base/Math.h"
#include "engine/base/Reflection.h"

namespace engine {

/// Along which axes an element takes the size of what it holds.
enum class Fit { None, Width, Height, Both };
ENGINE_ENUM(Fit, None, Width, Height, Both)

inline bool FitsWidth(Fit fit) {
    return fit == Fit::Width || fit == Fit::Both;
}

inline Vec2 FittedSize(Fit fit, Vec2 size, Vec2 contentSize) {
    return {FitsWidth(fit) ? contentSize.x : size.x, fit == Fit::Height || fit == Fit::Both ? contentSize.y : size.y};
}

}  // namespace engine
