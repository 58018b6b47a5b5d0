/*
 * Builds the points and faces of the basic shapes. Many of them reduce to rings of point indices:
 * AddRing makes a ring, Bridge joins two neighbours with side faces, and BridgeAndCap closes the
 * ends, so that spheres, domes, cylinders, cones and capsules need only a profile for Lathe. The
 * winding rests on one convention: a ring runs anticlockwise when seen from the side that the
 * sequence of rings heads for, and a sequence in the opposite order would make faces that point
 * inwards. Box instead lists its faces freely and turns them outwards afterwards.
 */
#include "engine/render/model/Solid.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

constexpr float FullTurn = 2 * Pi;
constexpr float QuarterTurn = FullTurn / 4;
// Also the smallest length that is divided by or used as a direction.
constexpr float PointRadius = 1e-4f;
/// Keeps the inset of a sharp corner from shooting across the outline.
constexpr float LongestMitre = 2.5f;

/// A loop of point indices; a single index is a pole.
using Ring = std::vector<int>;

int AddPoint(Solid& solid, Vec3 point) {
    solid.points.push_back(point);
    return static_cast<int>(solid.points.size()) - 1;
}

/// The ring starts half a step round, so that a flat side faces `front` and four sides make an upright square.
Ring AddRing(Solid& solid, Vec3 centre, Vec3 right, Vec3 front, float radius, int sides) {
    // A single shared point instead of many coinciding ones keeps the tip of a cone or sphere free
    // of faces without area.
    if (radius < PointRadius) return {AddPoint(solid, centre)};
    Ring ring;
    for (int side = 0; side < sides; ++side) {
        // With 4 sides the angles are 45, 135, 225 and 315 degrees, measured from `front` towards
        // `right`.
        const float angle = FullTurn * (static_cast<float>(side) + 0.5f) / static_cast<float>(sides);
        ring.push_back(AddPoint(solid, centre + radius * (right * std::sin(angle) + front * std::cos(angle))));
    }
    return ring;
}

// Runs from +z towards +x, which is anticlockwise seen from above, so the ring itself serves as a
// face that points up.
Ring AddLevelRing(Solid& solid, float radius, float y, int sides) {
    return AddRing(solid, {0, y, 0}, {1, 0, 0}, {0, 0, 1}, radius, sides);
}

void Bridge(Solid& solid, const Ring& lower, const Ring& upper) {
    for (size_t i = 0; i < std::max(lower.size(), upper.size()); ++i) {
        // The remainders wrap a ring round to its start and make a pole repeat its one index.
        Solid::Face face{lower[i % lower.size()], lower[(i + 1) % lower.size()], upper[(i + 1) % upper.size()],
                         upper[i % upper.size()]};
        // Next to a pole the quad has a repeated index: an upper pole p turns {a, b, p, p} into
        // the triangle {a, b, p}. Between two poles only two indices remain, and the face is
        // dropped.
        face.erase(std::unique(face.begin(), face.end()), face.end());
        if (face.size() >= 3) solid.faces.push_back(std::move(face));
    }
}

void BridgeAll(Solid& solid, std::span<const Ring> rings) {
    for (size_t i = 1; i < rings.size(); ++i) Bridge(solid, rings[i - 1], rings[i]);
}

void BridgeAndCap(Solid& solid, std::span<const Ring> rings) {
    BridgeAll(solid, rings);
    // The first ring is reversed because its cap faces back, against the direction of the
    // sequence. A pole needs no cap, as its triangles already close the end.
    if (rings.front().size() > 1) solid.faces.emplace_back(rings.front().rbegin(), rings.front().rend());
    if (rings.back().size() > 1) solid.faces.push_back(rings.back());
}

/// For convex solids around the origin, whose faces are easier to list than to wind.
void TurnFacesOutwards(Solid& solid) {
    // The plane of such a face has the origin behind it, so an outward normal has a positive dot
    // product with any corner of the face.
    for (Solid::Face& face : solid.faces)
        if (glm::dot(solid.AreaNormal(face), solid.points[face[0]]) < 0) std::ranges::reverse(face);
}

// Adds steps + 1 points, with both ends included. At a quarter turn the cosine is about zero, so
// AddRing makes a pole of that point.
void AddArc(std::vector<Vec2>& profile, float radius, float centreY, float from, float to, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const float angle = std::lerp(from, to, static_cast<float>(step) / static_cast<float>(steps));
        profile.emplace_back(radius * std::cos(angle), centreY + radius * std::sin(angle));
    }
}

// Keeps the steps along an arc about as wide as those around it: 8 sides give 2 steps of 45
// degrees, 12 give 3 of 30.
int QuarterSteps(int sides) {
    return std::max(2, (sides + 1) / 4);
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

std::vector<Vec2> Anticlockwise(std::span<const Vec2> outline) {
    std::vector<Vec2> corners(outline.begin(), outline.end());
    float area = 0;
    // The sum is twice the signed area, negative for a clockwise outline. The unit square (0,0),
    // (0,1), (1,1), (1,0) gives -2 and is reversed.
    for (size_t i = 0; i < corners.size(); ++i) area += Cross(corners[i], corners[(i + 1) % corners.size()]);
    if (area < 0) std::ranges::reverse(corners);
    return corners;
}

// Returns one corner for each corner given, in the same order, so that the inset and its outline
// can be bridged index by index. The outline must be anticlockwise, since `inwards` is the normal
// to the left of an edge.
std::vector<Vec2> Inset(const std::vector<Vec2>& corners, float distance) {
    const auto inwards = [](Vec2 from, Vec2 to) {
        return Vec2(from.y - to.y, to.x - from.x) / std::max(glm::distance(from, to), PointRadius);
    };
    std::vector<Vec2> inset;
    for (size_t i = 0, count = corners.size(); i < count; ++i) {
        const Vec2 before = inwards(corners[(i + count - 1) % count], corners[i]);
        const Vec2 after = inwards(corners[i], corners[(i + 1) % count]);
        // Dividing by 1 + dot moves both edges by the full distance: at a right angle the dot is 0
        // and the corner moves by the sum of the two normals, on a straight run it is 1 and the
        // sum is halved. The floor of 0.32 limits the move to 2.5 times the distance.
        const float spread = std::max(1 + glm::dot(before, after), 2 / (LongestMitre * LongestMitre));
        inset.push_back(corners[i] + (before + after) * distance / spread);
    }
    return inset;
}

/// Ear clipping. An outline that crosses itself runs out of ears and is cut up regardless.
std::vector<Solid::Face> Triangulate(const std::vector<Vec2>& corners) {
    std::vector<int> left(corners.size());
    std::iota(left.begin(), left.end(), 0);
    const auto triangleAt = [&](size_t i) {
        return Solid::Face{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto isEar = [&](const Solid::Face& triangle) {
        const Vec2 a = corners[triangle[0]], b = corners[triangle[1]], c = corners[triangle[2]];
        // An ear is a corner that turns left and whose triangle holds no other remaining corner,
        // not even on its edge. Corners are compared by position, so one that coincides with a
        // corner of the triangle does not block it.
        return Cross(b - a, c - b) > 0 && std::ranges::none_of(left, [&](int other) {
                   const Vec2 p = corners[other];
                   return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                          Cross(a - c, p - c) >= 0;
               });
    };
    std::vector<Solid::Face> triangles;
    while (left.size() >= 3) {
        // When no corner is an ear, the search stops at the last one and that is cut off. Each
        // pass thus removes one corner, the loop ends, and n corners give n - 2 triangles.
        size_t ear = 0;
        while (ear + 1 < left.size() && !isEar(triangleAt(ear))) ++ear;
        triangles.push_back(triangleAt(ear));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    return triangles;
}

// Bits 0, 1 and 2 of the corner choose the positive side of x, y and z, so corner 5 is (1, -1, 1).
Vec3 CornerSigns(int corner) {
    return {corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
}

}  // namespace

Vec3 Solid::AreaNormal(const Face& face) const {
    Vec3 sum(0);
    const Vec3 first = points[face[0]];
    // Sums a fan of triangles from the first corner, so a face that is not quite flat gets an
    // average normal, and one whose corners lie on a line gets zero.
    for (size_t i = 2; i < face.size(); ++i) sum += glm::cross(points[face[i - 1]] - first, points[face[i]] - first);
    return sum;
}

std::pair<Vec3, Vec3> Solid::Bounds() const {
    // Needs at least one point.
    Vec3 low = points.front(), high = low;
    for (const Vec3& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low, high};
}

void Solid::Apply(const Mat4& matrix) {
    for (Vec3& point : points) point = matrix * Vec4(point, 1);
    // A negative determinant means that the matrix mirrors, which turns the winding of each face
    // inside out.
    if (glm::determinant(matrix) < 0)
        for (Face& face : faces) std::ranges::reverse(face);
}

Solid Solid::Box(Vec3 size, float bevel) {
    const Vec3 half = size / 2.0f;
    // Stopping short of half the smallest side leaves some width to each flat side.
    bevel = std::min({bevel, half.x * 0.95f, half.y * 0.95f, half.z * 0.95f});
    // A bevelled corner has one point on each of the three sides that meet in it.
    const int perCorner = bevel > 0 ? 3 : 1;
    // Without a bevel the remainder is 0 for each axis, so the three names of a corner mean the
    // same point and the side faces below need no second version.
    const auto pointOf = [=](int corner, int axis) { return corner * perCorner + axis % perCorner; };

    Solid box;
    for (int corner = 0; corner < 8; ++corner) {
        for (int axis = 0; axis < perCorner; ++axis) {
            // Point `axis` of a corner reaches the full half size along that axis only and is
            // drawn in by the bevel along the other two, so it lies on the side that faces along
            // it.
            Vec3 reach = half - bevel;
            reach[axis] = half[axis];
            box.points.push_back(reach * CornerSigns(corner));
        }
        if (bevel > 0) box.faces.push_back({pointOf(corner, 0), pointOf(corner, 1), pointOf(corner, 2)});
    }
    for (int axis = 0; axis < 3; ++axis) {
        const int second = (axis + 1) % 3, third = (axis + 2) % 3;
        const int along = 1 << axis, u = 1 << second, v = 1 << third;
        // `side` fixes the bit of this axis while u and v step round the four corners of that
        // side.
        for (const int side : {0, along})
            box.faces.push_back(
                {pointOf(side, axis), pointOf(side | u, axis), pointOf(side | u | v, axis), pointOf(side | v, axis)});
        if (bevel <= 0) continue;
        // Four edges run along each axis. Each strip joins the points that its two corners have on
        // the two sides meeting there.
        for (const int edge : {0, u, v, u | v})
            box.faces.push_back({pointOf(edge, second), pointOf(edge | along, second), pointOf(edge | along, third),
                                 pointOf(edge, third)});
    }
    TurnFacesOutwards(box);
    return box;
}

Solid Solid::Sphere(float radius, int sides) {
    std::vector<Vec2> profile;
    AddArc(profile, radius, 0, -QuarterTurn, QuarterTurn, std::max(2, (sides + 1) / 2));
    return Lathe(profile, sides);
}

Solid Solid::Dome(float radius, int sides) {
    std::vector<Vec2> profile;
    AddArc(profile, radius, 0, 0, QuarterTurn, QuarterSteps(sides));
    return Lathe(profile, sides);
}

Solid Solid::Cylinder(float radius, float height, float bevel, int sides) {
    const float top = height / 2;
    if (bevel <= 0) return Lathe(std::vector<Vec2>{{radius, -top}, {radius, top}}, sides);
    // A bevel as large as the radius is allowed and brings the ends to a point.
    bevel = std::min({bevel, radius, top * 0.95f});
    return Lathe(
        std::vector<Vec2>{{radius - bevel, -top}, {radius, bevel - top}, {radius, top - bevel}, {radius - bevel, top}},
        sides);
}

Solid Solid::Cone(float radius, float height, int sides) {
    return Lathe(std::vector<Vec2>{{radius, -height / 2}, {0, height / 2}}, sides);
}

Solid Solid::Capsule(float radius, float height, int sides) {
    // Half the length between the round ends, which count towards the height: radius 0.5 and
    // height 2 put the arcs' centres at -0.5 and 0.5. The minimum keeps the two middle rings apart
    // when the height is no more than twice the radius.
    const float straight = std::max(height / 2 - radius, PointRadius);
    std::vector<Vec2> profile;
    AddArc(profile, radius, -straight, -QuarterTurn, 0, QuarterSteps(sides));
    AddArc(profile, radius, straight, 0, QuarterTurn, QuarterSteps(sides));
    return Lathe(profile, sides);
}

Solid Solid::Torus(float radius, float thickness, float arc, int sides) {
    const bool closed = arc >= 360;
    const int barSides = std::max(4, sides / 2);
    Solid torus;
    std::vector<Ring> rings;
    // An open arc needs one ring more than it has segments; a closed one meets its first ring
    // again.
    for (int step = 0; step < (closed ? sides : sides + 1); ++step) {
        const float angle = glm::radians(arc) * (static_cast<float>(step) / static_cast<float>(sides) - 0.5f);
        const Vec3 outwards(std::sin(angle), 0, std::cos(angle));
        rings.push_back(AddRing(torus, outwards * radius, outwards, {0, 1, 0}, thickness, barSides));
    }
    if (closed) {
        // Repeating the indices of the first ring joins the last segment to the existing points,
        // so there is neither a seam nor a cap.
        rings.push_back(rings.front());
        BridgeAll(torus, rings);
    } else {
        BridgeAndCap(torus, rings);
    }
    return torus;
}

Solid Solid::Prism(Vec3 size, float ridge) {
    const Vec3 half = size / 2.0f;
    Solid prism;
    std::vector<Ring> ends;
    // Each end lists bottom front, bottom back, then ridge, which is anticlockwise seen from +x,
    // and the ends go from -x to +x as BridgeAndCap needs.
    for (const float x : {-half.x, half.x})
        ends.push_back({AddPoint(prism, {x, -half.y, half.z}), AddPoint(prism, {x, -half.y, -half.z}),
                        AddPoint(prism, {x, half.y, ridge * half.z})});
    BridgeAndCap(prism, ends);
    return prism;
}

Solid Solid::Plane(Vec2 size, int columns, int rows) {
    Solid plane;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 place = (Vec2(column, row) / Vec2(columns, rows) - 0.5f) * size;
            const int corner = AddPoint(plane, {place.x, 0, place.y});
            // A row has columns + 1 points, so corner - columns - 1 is the neighbour in the row
            // before. With 2 columns, corner 4 makes the face {4, 1, 0, 3}, which points up.
            if (row > 0 && column > 0)
                plane.faces.push_back({corner, corner - columns - 1, corner - columns - 2, corner - 1});
        }
    }
    return plane;
}

Solid Solid::Disc(float radius, float hole, int sides) {
    Solid disc;
    const Ring rim = AddLevelRing(disc, radius, 0, sides);
    // Going from the rim inwards makes the faces point up. A hole of 0 becomes a pole, and the
    // disc a fan of triangles.
    Bridge(disc, rim, AddLevelRing(disc, hole, 0, sides));
    return disc;
}

Solid Solid::Extrusion(std::span<const Vec2> outline, float depth, float bevel) {
    const std::vector<Vec2> rim = Anticlockwise(outline);
    const std::vector<Vec2> cap = Inset(rim, bevel);
    const float front = depth / 2;

    Solid solid;
    std::vector<Ring> rings;
    const auto addLayer = [&](const std::vector<Vec2>& corners, float z) {
        Ring& ring = rings.emplace_back();
        for (const Vec2& corner : corners) ring.push_back(AddPoint(solid, Vec3(corner, z)));
    };
    addLayer(cap, -front);
    // Layers go from back to front. A depth of 0.1 with a bevel of 0.02 puts them at z = -0.05,
    // -0.03, 0.03 and 0.05; a bevel of half the depth or more leaves no straight side, so the rim
    // is a single layer in the middle.
    if (bevel >= front) {
        addLayer(rim, 0);
    } else if (bevel > 0) {
        addLayer(rim, bevel - front);
        addLayer(rim, front - bevel);
    }
    addLayer(cap, front);

    BridgeAll(solid, rings);
    // The outline may be concave but faces must be convex, so the caps are cut into triangles.
    // Both end layers have the corners of `cap` in the same order, so one set serves both,
    // reversed at the back.
    for (const Face& triangle : Triangulate(cap)) {
        solid.faces.push_back({rings.back()[triangle[0]], rings.back()[triangle[1]], rings.back()[triangle[2]]});
        solid.faces.push_back({rings.front()[triangle[2]], rings.front()[triangle[1]], rings.front()[triangle[0]]});
    }
    return solid;
}

Solid Solid::Lathe(std::span<const Vec2> profile, int sides) {
    Solid solid;
    std::vector<Ring> rings;
    // The order of the profile sets the winding, so it must run from the bottom up.
    for (const Vec2& point : profile) rings.push_back(AddLevelRing(solid, point.x, point.y, sides));
    BridgeAndCap(solid, rings);
    return solid;
}

Solid Solid::Tube(std::span<const Vec4> path, int sides) {
    Solid tube;
    std::vector<Ring> rings;
    // Each ring's frame is the last one's turned the shortest way, so that the bar does not twist.
    Quat frame(1, 0, 0, 0);
    for (size_t i = 0; i < path.size(); ++i) {
        // Runs from the previous point to the next, so a ring at a bend leans halfway between its
        // two segments; at either end the point itself stands in for the absent neighbour.
        const Vec3 heading = Vec3(path[std::min(i + 1, path.size() - 1)]) - Vec3(path[i > 0 ? i - 1 : 0]);
        // The frame's y axis follows the heading. Where the neighbours coincide there is no
        // direction to normalize, and the last frame is kept.
        if (glm::length(heading) > PointRadius) frame = Quat(frame * Vec3(0, 1, 0), glm::normalize(heading)) * frame;
        rings.push_back(AddRing(tube, Vec3(path[i]), frame * Vec3(1, 0, 0), frame * Vec3(0, 0, 1), path[i].w, sides));
    }
    BridgeAndCap(tube, rings);
    return tube;
}

}  // namespace engine
