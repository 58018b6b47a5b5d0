/*
 * Answers nearest-point, path and ray questions over a Detour mesh of one tile. Path and ray
 * queries first snap their start with Nearest and give up when the mesh lies too far from it.
 * FindRoute then chooses the polygons to cross, and FindPath pulls them tight into corners. The
 * polygon list, filled once on construction, serves the exact searches that Detour's local lookup
 * cannot settle.
 */
#include "engine/navigation/NavMesh.h"

#include <limits>
#include <utility>

namespace engine {
namespace {

constexpr int MaxSearchNodes = 2048;
/// One less than the corridor of a crowd agent holds.
constexpr int MaxRoutePolygons = 255;

/// The mesh stops short of the ground's edges, and units hop, so a point this near still counts as on it.
bool IsBeside(Vec3 onMesh, Vec3 point) {
    // An offset of (0.3, 0.9, 0.3) is about 0.42 sideways and passes, while (0.4, 0, 0.4) is about
    // 0.57 and does not.
    constexpr float Sideways = 0.5f;
    constexpr float Vertically = 1;
    const Vec3 offset = point - onMesh;
    return std::hypot(offset.x, offset.z) <= Sideways && std::abs(offset.y) <= Vertically;
}

}  // namespace

NavMesh::NavMesh(unsigned char* tile, int tileSize) {
    if (dtStatusFailed(mesh.init(tile, tileSize, DT_TILE_FREE_DATA)) ||
        dtStatusFailed(query.init(&mesh, MaxSearchNodes)))
        throw std::runtime_error("Cannot set up the navigation mesh");

    const dtMeshTile* only = std::as_const(mesh).getTile(0);
    for (int i = 0; i < only->header->polyCount; ++i) polygons.push_back(mesh.getPolyRefBase(only) | i);
}

NavMesh::Place NavMesh::Nearest(Vec3 point) const {
    constexpr Vec3 Underfoot{0.01f, 0.25f, 0.01f};
    Place place;
    query.findNearestPoly(&point.x, &Underfoot.x, &filter, &place.polygon, &place.point.x);
    // Unchanged x and z mean that the point is right over the polygon found. Otherwise the small
    // search box may have missed the nearest one, so every polygon is measured.
    const bool above = place.polygon && place.point.x == point.x && place.point.z == point.z;
    return above ? place : NearestOf(polygons, point);
}

NavMesh::Route NavMesh::FindRoute(const Place& from, Vec3 to) const {
    Place end = Nearest(to);
    std::vector<dtPolyRef> crossed = Connect(from, end);
    if (crossed.back() != end.polygon) {
        // Detour's own fallback judges a polygon by the middle of an edge, which on large ones is far from nearest.
        crossed = Connect(from, NearestOf(Reachable(from), to));
        // This route can be cut short too, at MaxRoutePolygons, so the end is taken from the last
        // polygon it really holds.
        end = NearestOf({&crossed.back(), 1}, to);
    }
    return {std::move(crossed), end.point};
}

std::optional<NavPath> NavMesh::FindPath(Vec3 from, Vec3 to) const {
    const Place start = Nearest(from);
    if (!IsBeside(start.point, from)) return {};

    const Route route = FindRoute(start, to);
    // Three polygons share two edges, so the walk has at most a start, two turns and an end: one
    // corner more than polygons.
    NavPath path{std::vector<Vec3>(route.polygons.size() + 1), IsBeside(route.end, to)};
    int count = 0;
    query.findStraightPath(&start.point.x, &route.end.x, route.polygons.data(), int(route.polygons.size()),
                           &path.corners[0].x, nullptr, nullptr, &count, int(path.corners.size()));
    path.corners.resize(count);
    return path;
}

std::optional<Vec3> NavMesh::CastRay(Vec3 from, Vec3 to) const {
    const Place start = Nearest(from);
    if (!IsBeside(start.point, from)) return from;

    dtRaycastHit hit{};
    query.raycast(start.polygon, &start.point.x, &to.x, &filter, 0, &hit);
    if (hit.t > 1) return {};
    // The ray works in plan and ignores height. The stop therefore takes the start's height, and
    // Nearest puts it back on the mesh.
    Vec3 edge = glm::mix(start.point, to, hit.t);
    edge.y = start.point.y;
    return Nearest(edge).point;
}

NavMesh::Place NavMesh::NearestOf(std::span<const dtPolyRef> candidates, Vec3 point) const {
    // The list must not be empty, as its first entry is the starting answer. On a tie the earlier
    // polygon stays.
    Place nearest{candidates.front(), point};
    float nearestDistance = std::numeric_limits<float>::max();
    for (const dtPolyRef polygon : candidates) {
        Vec3 closest;
        query.closestPointOnPoly(polygon, &point.x, &closest.x, nullptr);
        if (const float distance = glm::distance(closest, point); distance < nearestDistance) {
            nearest = {polygon, closest};
            nearestDistance = distance;
        }
    }
    return nearest;
}

std::vector<dtPolyRef> NavMesh::Reachable(const Place& from) const {
    constexpr float Everywhere = 1e4f;
    std::vector<dtPolyRef> found(polygons.size(), from.polygon);
    int count = 0;
    query.findPolysAroundCircle(from.polygon, &from.point.x, Everywhere, &filter, found.data(), nullptr, nullptr,
                                &count, int(found.size()));
    // A failed search leaves the count at 0. The buffer was filled with the start polygon, so
    // keeping one entry still gives callers a valid list.
    found.resize(std::max(count, 1));
    return found;
}

std::vector<dtPolyRef> NavMesh::Connect(const Place& from, const Place& to) const {
    std::array<dtPolyRef, MaxRoutePolygons> crossed{from.polygon};
    int count = 0;
    query.findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &filter, crossed.data(), &count,
                   MaxRoutePolygons);
    return {crossed.begin(), crossed.begin() + std::max(count, 1)};
}

}  // namespace engine
