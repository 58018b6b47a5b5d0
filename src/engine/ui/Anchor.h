#pragma once

#include "engine/base/Rect.h"

namespace engine {

class ContentNode;

/// A point or a span of a rectangle, in fractions of it from the bottom left.
///
/// Content names a point (`Center`, `Top`, `BottomLeft`...), a span (`Fill`; `FillTop`, `FillMiddle` and `FillBottom`
/// across the width; `FillLeft`, `FillCenter` and `FillRight` down the height), or gives `[x, y]` or
/// `[left, bottom, right, top]`.
struct Anchor {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    Vec2 Point() const { return (min + max) * 0.5f; }
    void ReadContent(const ContentNode& node);
};

}  // namespace engine
