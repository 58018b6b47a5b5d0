#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Reflection.h"

namespace engine {

/// An authored function of time: a smooth line through its keys that never overshoots them and is level beyond the
/// first and the last. In content: `{keys: [[0, 0], [0.3, 1.2], [1, 1]]}`.
struct Curve {
    /// (time, value) pairs in order of time.
    std::vector<Vec2> keys;

    /// 0 for a curve without keys.
    float At(float time) const;

    ENGINE_RECORD(Curve, (keys))
};

}  // namespace engine
