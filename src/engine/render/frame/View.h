#pragma once

#include <array>

#include "engine/base/Math.h"
#include "engine/render/Lighting.h"

namespace engine {

class Camera;

/// How the world is seen in one frame.
struct View {
    Mat4 viewProjection{1};
    Vec3 eye;
    Quat rotation{1, 0, 0, 0};
    /// The planes through the four edges of the screen, facing inwards.
    std::array<Vec4, 4> edges;
    /// The world units that one canvas unit covers at a depth of 1.
    float canvasUnit = 0;

    Daylight daylight;
    /// The point of the ground in the middle of the screen; shadows are drawn within `shadowDistance` of it.
    Vec3 focus;
    float shadowDistance = 0;

    static View Through(const Camera& camera);

    float Depth(Vec3 point) const { return glm::dot(point - eye, rotation * Axis::Forward); }
    bool Sees(Vec3 centre, float radius) const;
    bool SeesShadowOf(Vec3 centre, float radius) const;
    Vec3 ShadowOf(Vec3 point) const {
        const float height = std::max(point.y - daylight.shadowHeight, 0.0f);
        const Vec3 fallen = point - daylight.direction * (height / daylight.direction.y);
        return {fallen.x, daylight.shadowHeight, fallen.z};
    }
    /// The screen pixels that a world unit covers at `point`, rounded up to a power of two so that it seldom changes.
    float PixelsPerUnit(Vec3 point) const;

    bool operator==(const View&) const = default;
};

}  // namespace engine
