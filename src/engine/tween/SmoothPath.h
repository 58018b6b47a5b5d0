#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// A Catmull-Rom curve through some points, measured so that it can be walked at an even pace.
class SmoothPath {
public:
    SmoothPath(Vec3 start, const std::vector<Vec3>& through);

    /// The point that lies `share` (0 to 1) of the length along the curve.
    Vec3 At(float share) const;

private:
    /// `along` counts points: 1.5 is between the second and the third.
    Vec3 Point(float along) const;

    std::vector<Vec3> points;
    /// The length up to each sample.
    std::vector<float> lengths;
};

}  // namespace engine
