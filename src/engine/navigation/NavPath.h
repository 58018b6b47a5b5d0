#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// A walk over the navigation mesh.
struct NavPath {
    /// The start, every turn and the end.
    std::vector<Vec3> corners;
    /// False when it ends short, at the reachable point nearest to the one asked for.
    bool complete = false;

    float Length() const {
        float length = 0;
        for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
        return length;
    }
};

}  // namespace engine
