#pragma once

#include "core/Prelude.h"

namespace brimhold {

/// The point at `t`, from 0 to 1, of a throw whose middle rises `height` above the straight line.
inline Vec3 PointOnArc(Vec3 from, Vec3 to, float height, float t) {
    return Lerp(from, to, t) + Axis::Up * (std::sin(t * Pi) * height);
}

}  // namespace brimhold
