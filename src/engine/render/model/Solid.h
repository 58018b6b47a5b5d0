#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// A bare shape: corner points and the convex faces between them, with no colours or normals yet.
/// A face lists its corners so that cross(b - a, c - a) points outwards. Round shapes stand along y.
struct Solid {
    using Face = std::vector<int>;

    std::vector<Vec3> points;
    std::vector<Face> faces;

    /// Points outwards and is twice the face's area long.
    Vec3 AreaNormal(const Face& face) const;
    /// The lowest and the highest corner of the box around it.
    std::pair<Vec3, Vec3> Bounds() const;
    /// Faces still point outwards after a mirroring.
    void Apply(const Mat4& matrix);

    static Solid Box(Vec3 size, float bevel);
    static Solid Sphere(float radius, int sides);
    /// The upper half of a sphere, with its flat side at y = 0.
    static Solid Dome(float radius, int sides);
    static Solid Cylinder(float radius, float height, float bevel, int sides);
    static Solid Cone(float radius, float height, int sides);
    static Solid Capsule(float radius, float height, int sides);
    /// A ring that lies flat; an arc of less than 360 degrees is centred on +z.
    static Solid Torus(float radius, float thickness, float arc, int sides);
    /// A triangular prism whose ridge runs along x, at `ridge` from -1 (the back) to 1 (the front).
    static Solid Prism(Vec3 size, float ridge);
    /// Faces up and has no underside, like `Disc`.
    static Solid Plane(Vec2 size, int columns, int rows);
    static Solid Disc(float radius, float hole, int sides);
    /// An outline in x and y, which may be concave, given a depth along z.
    static Solid Extrusion(std::span<const Vec2> outline, float depth, float bevel);
    /// A profile of (radius, y) points, from the bottom up, turned around y.
    static Solid Lathe(std::span<const Vec2> profile, int sides);
    /// A round bar through (x, y, z, radius) points.
    static Solid Tube(std::span<const Vec4> path, int sides);
};

}  // namespace engine
