#pragma once

#include "engine/base/Rect.h"

namespace engine {

class ContentNode;

/// Room kept free inside a rectangle's edges. Content gives one number, `[sides, ends]` or `[left, top, right,
/// bottom]`.
struct Margins {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Inside(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
    void ReadContent(const ContentNode& node);
};

}  // namespace engine
