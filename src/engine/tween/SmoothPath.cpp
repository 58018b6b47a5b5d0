/*
 * Walks a smooth curve at an even pace: the constructor sums the distances between samples, and
 * `At` searches those sums for the place that `Point` then evaluates.
 */
#include "engine/tween/SmoothPath.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int SamplesPerSpan = 10;

}  // namespace

SmoothPath::SmoothPath(Vec3 start, const std::vector<Vec3>& through) : points{start}, lengths{0} {
    // A repeated point would put a kink into the curve.
    for (const Vec3& point : through)
        if (point != points.back()) points.push_back(point);

    Vec3 previous = start;
    for (size_t sample = 1; sample <= (points.size() - 1) * SamplesPerSpan; ++sample) {
        const Vec3 point = Point(static_cast<float>(sample) / SamplesPerSpan);
        lengths.push_back(lengths.back() + glm::distance(previous, point));
        previous = point;
    }
}

// With lengths 0, 2 and 5, a length of 3.5 lies halfway between samples 1 and 2, so `Point` gets
// 0.15. Shares from 1 on give the last point; so does a path of a single point, where `Point`
// would have no span to work on.
Vec3 SmoothPath::At(float share) const {
    const float length = std::max(share, 0.f) * lengths.back();
    const auto next = std::ranges::upper_bound(lengths, length);
    if (next == lengths.end()) return points.back();
    const float between = (length - next[-1]) / (next[0] - next[-1]);
    return Point((static_cast<float>(next - lengths.begin() - 1) + between) / SamplesPerSpan);
}

Vec3 SmoothPath::Point(float along) const {
    // The cap keeps the very end of the curve in the last span, with `t` at 1.
    const size_t span = std::min(static_cast<size_t>(along), points.size() - 2);
    const float t = along - static_cast<float>(span);
    const Vec3 from = points[span];
    const Vec3 step = points[span + 1] - from;
    const Vec3 leaving = span > 0 ? (points[span + 1] - points[span - 1]) / 2.f : step;
    const Vec3 arriving = span + 2 < points.size() ? (points[span + 2] - from) / 2.f : step;
    return from + step * (t * t * (3 - 2 * t)) + (leaving * (1 - t) - arriving * t) * (t * (1 - t));
}

}  // namespace engine
