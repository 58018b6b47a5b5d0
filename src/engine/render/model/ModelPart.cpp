/*
 * Turns the fields of one part into geometry and into the matrices that place its copies.
 * MakeSolid checks the fields and asks Solid for the shape that is set, Deform moves the points of
 * a solid in place, and Placements works apart from both and gives one matrix per copy. Deform and
 * Placements draw from the caller's generator, so changing the number or order of draws changes
 * every random result that follows.
 */
#include "engine/render/model/ModelPart.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/Random.h"
#include "engine/content/Content.h"
#include "engine/render/model/Solid.h"

namespace engine {
namespace {

/// A crowded scatter gives up on a copy after this many places that were too close to another.
constexpr int ScatterAttempts = 20;

Mat4 Shift(Vec3 offset) {
    return glm::translate(Mat4(1), offset);
}

Mat4 Yaw(float degrees) {
    return glm::mat4_cast(FromYaw(degrees));
}

/// One point or a list of them; the origin when nothing is written.
std::vector<Vec3> ReadPoints(const ContentNode& node) {
    if (node.Items().empty()) return {Vec3(0)};
    if (node.Items().front().IsList()) return node.As<std::vector<Vec3>>();
    return {node.As<Vec3>()};
}

// The budget of tries is shared by all copies: a count of 5 allows 100 tries in all. A crowded
// area therefore yields fewer copies than asked for, and the loop still ends.
std::vector<Mat4> Scattered(const PartScatter& scatter, RandomGenerator& random) {
    std::vector<Mat4> copies;
    for (int attempt = 0; attempt < scatter.count * ScatterAttempts && std::ssize(copies) < scatter.count; ++attempt) {
        const Vec3 place{random.Range(-0.5f, 0.5f) * scatter.area.x, 0, random.Range(-0.5f, 0.5f) * scatter.area.y};
        // Column 3 of a copy is its translation, which neither its yaw nor its scale changes, so
        // this compares centres and ignores size.
        if (std::ranges::any_of(copies, [&](const Mat4& copy) { return Distance(copy[3], place) < scatter.spacing; }))
            continue;
        const float yaw = random.Range(-0.5f, 0.5f) * scatter.turn;
        copies.push_back(glm::scale(Shift(place) * Yaw(yaw), Vec3(scatter.scale.Pick(random))));
    }
    return copies;
}

}  // namespace

std::optional<Solid> PartShape::MakeSolid(const ContentNode& source) const {
    // The checks on sides and cells apply whichever shape is set, so a box with 2 sides fails too.
    if (sides < 3) source.Fail("a round shape needs at least 3 sides");
    if (cells.x < 1 || cells.y < 1) source.Fail("a plane needs at least one cell each way");
    if ((extrude && extrude->size() < 3) || (lathe && lathe->size() < 2) || (tube && tube->size() < 2))
        source.Fail("too few points for this shape");

    std::vector<Solid> made;
    if (box) made.push_back(Solid::Box(*box, bevel));
    if (wedge) made.push_back(Solid::Prism(*wedge, -1));
    if (roof) made.push_back(Solid::Prism(*roof, 0));
    if (sphere) made.push_back(Solid::Sphere(*sphere, sides));
    if (dome) made.push_back(Solid::Dome(*dome, sides));
    if (disc) made.push_back(Solid::Disc(*disc, hole, sides));
    if (cylinder) made.push_back(Solid::Cylinder(cylinder->x, cylinder->y, bevel, sides));
    if (cone) made.push_back(Solid::Cone(cone->x, cone->y, sides));
    if (capsule) made.push_back(Solid::Capsule(capsule->x, capsule->y, sides));
    if (torus) made.push_back(Solid::Torus(torus->x, torus->y, arc, sides));
    if (plane) made.push_back(Solid::Plane(*plane, RoundToInt(cells.x), RoundToInt(cells.y)));
    if (extrude) made.push_back(Solid::Extrusion(*extrude, depth, bevel));
    if (lathe) made.push_back(Solid::Lathe(*lathe, sides));
    if (tube) made.push_back(Solid::Tube(*tube, sides));

    if (made.size() > 1) source.Fail("a part has one shape");
    if (made.empty()) return std::nullopt;
    return std::move(made.front());
}

void PartShape::Deform(Solid& solid, RandomGenerator& random) const {
    // Taken before any point moves, so that each height below is measured against the undeformed
    // shape.
    const auto [low, high] = solid.Bounds();
    // Ground must stay level, or shadows would sink into it.
    const Vec3 roughness(rough, high.y > low.y ? rough : 0, rough);
    for (Vec3& point : solid.points) {
        const float height = InverseLerp(low.y, high.y, point.y);
        // Height is 0 at the lowest point and 1 at the highest, so the base stays put. With
        // taper.x 0.5 and lean.x 0.2, a point at x = 1 goes to 0.5 + 0.2 = 0.7 at the top and to
        // 0.75 + 0.1 = 0.85 halfway up.
        const Vec2 across = Vec2(point.x, point.z) * Lerp(Vec2(1), taper, height) + lean * height;
        point = Vec3(across.x, point.y, across.y);
        if (rough > 0) point += random.InsideUnitSphere() * roughness;
    }
}

std::vector<Mat4> ModelPart::Placements(RandomGenerator& random) const {
    const Mat4 own = glm::scale(glm::mat4_cast(turn), scale);
    std::vector<Mat4> placements;
    for (int spoke = 0; spoke < around; ++spoke) {
        const Mat4 swing = Yaw(360.0f * static_cast<float>(spoke) / static_cast<float>(around));
        // Points in `on` replace those in `at`; the two are not combined.
        for (const Vec3& point : ReadPoints(on.IsEmpty() ? at : on)) {
            for (int index = 0; index < repeat.count; ++index) {
                // The swing is applied last, so a spoke turns its points and the direction of its
                // row together about the parent's origin.
                const Mat4 place = swing * Shift(point + repeat.step * static_cast<float>(index));
                // Scattered runs afresh for each place, so no two places share one arrangement.
                for (const Mat4& copy : scatter ? Scattered(*scatter, random) : std::vector{Mat4(1)})
                    placements.push_back(place * copy * own);
            }
        }
    }
    return placements;
}

}  // namespace engine
