#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/render/Visual.h"

namespace engine {

/// A ribbon along the way its object has lately come, turned to the camera. It starts afresh when enabled.
class Trail : public Visual {
public:
    /// Seconds of game time that a point stays.
    float lifetime = 0.25f;
    /// Both run evenly from the head to the tail.
    std::vector<float> widths{0.3f, 0};
    std::vector<Color> colors{{1, 1, 1, 0.8f}, {1, 1, 1, 0}};
    bool additive = false;

    void Clear() { points.clear(); }
    int PointCount() const { return static_cast<int>(points.size()); }

    void Submit(DrawList& list) override;

private:
    struct Point {
        Vec3 position;
        float age = 0;
    };

    void OnDisable() override;
    void OnLateUpdate() override;

    /// Oldest first.
    std::vector<Point> points;

    ENGINE_COMPONENT(Trail, Visual, (lifetime, widths, colors, additive))
};

}  // namespace engine
