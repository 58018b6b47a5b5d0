#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace engine {

struct Solid;

/// One shape of a model, ready to draw. Its surface is made of vertices, which split where it has a crease; its shadow
/// and its outline are made of the corner points, which never do.
struct ModelPiece {
    struct Point {
        Vec3 position;
        /// Moving every point by this moves every face about one unit outwards.
        Vec3 swell;
    };
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Color color;
    };
    struct Triangle {
        /// The outward normal, and in w what makes the plane's equation.
        Vec4 plane;
        std::array<uint32_t, 3> vertices;
        std::array<uint32_t, 3> points;
    };

    std::vector<Point> points;
    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;

    /// A sphere around it.
    Vec3 centre;
    float radius = 0;

    float glow = 0;
    bool isTranslucent = false;
    bool isConvex = false;
    bool castsShadow = true;
    bool isOutlined = true;

    /// Faces that meet at more than `creaseDegrees` keep a sharp edge. Each vertex has its point's colour times its
    /// face's brightness.
    static ModelPiece From(const Solid& solid, float creaseDegrees, std::span<const Color> pointColors,
                           std::span<const float> faceBrightness);
};

}  // namespace engine
