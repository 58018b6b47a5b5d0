#include "engine/tween/Curve.h"

#include <algorithm>

namespace engine {
namespace {

float Gradient(Vec2 from, Vec2 to) {
    return to.x > from.x ? (to.y - from.y) / (to.x - from.x) : 0;
}

/// The harmonic mean of the gradients on both sides, and level at a peak: this is what rules out overshooting.
float SlopeAt(const std::vector<Vec2>& keys, size_t index) {
    if (index == 0 || index + 1 == keys.size()) return 0;
    const float before = Gradient(keys[index - 1], keys[index]);
    const float after = Gradient(keys[index], keys[index + 1]);
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

float Curve::At(float time) const {
    if (keys.empty()) return 0;
    const size_t next = std::ranges::find_if(keys, [time](Vec2 key) { return key.x > time; }) - keys.begin();
    if (next == 0) return keys.front().y;
    if (next == keys.size()) return keys.back().y;

    const Vec2 from = keys[next - 1];
    const Vec2 step = keys[next] - from;
    const float t = (time - from.x) / step.x;
    const float bend = (1 - t) * SlopeAt(keys, next - 1) - t * SlopeAt(keys, next);
    return from.y + step.y * t * t * (3 - 2 * t) + step.x * t * (1 - t) * bend;
}

}  // namespace engine
