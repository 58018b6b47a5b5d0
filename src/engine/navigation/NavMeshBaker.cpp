/*
 * Bakes boxes into a Detour mesh through Recast's stages. The boxes are rasterized into a height
 * field, which becomes open space, is shrunk by the agent's radius, split into regions, traced as
 * contours and cut into polygons. Each stage reads what the one before it left, so their order is
 * fixed. A null result means there is nowhere to stand, while a failed stage throws.
 */
#include "engine/navigation/NavMeshBaker.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/navigation/NavMesh.h"

namespace engine {
namespace {

// Powers of two, so that ground at a round height gives a mesh at exactly that height.
constexpr float CellSize = 1.f / 4;
constexpr float CellHeight = 1.f / 16;

constexpr float Headroom = 1.5f;
constexpr float StepHeight = 0.375f;
// Recast counts in cells: 1.5 / 0.0625 gives 24 for the headroom, and 0.375 / 0.0625 gives 6 for
// the step, both without a remainder.
constexpr int HeadroomCells = int(Headroom / CellHeight);
constexpr int StepCells = int(StepHeight / CellHeight);
constexpr float MaxSlopeDegrees = 45;
constexpr float MaxEdgeErrorCells = 1.1f;
constexpr int SmallestIslandCells = 8;

/// The four corners of the bottom, going round, then those above them.
using Corners = std::array<Vec3, 8>;
constexpr Corners UnitBox{
    {{-1, -1, -1}, {-1, -1, 1}, {1, -1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}}};
constexpr int TriangleCount = 12;
// The winding makes every face point outwards. Recast judges slope by the normal, so a reversed
// top would not count as ground.
constexpr int Triangles[TriangleCount * 3] = {4, 5, 6, 4, 6, 7, 0, 2, 1, 0, 3, 2, 0, 1, 5, 0, 5, 4,
                                              1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7};

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("Cannot bake the navigation mesh");
}

Corners CornersOf(const Shape& box) {
    // Recast rounds heights up; half a cell lower makes that the nearest cell.
    const Vec3 center = box.center - Vec3(0, CellHeight / 2, 0);
    Corners corners = UnitBox;
    // A top at height 1 goes in at 0.96875, which is 15.5 cells above 0, and is rounded up to 16
    // cells, so it comes out at 1 again.
    for (Vec3& corner : corners) corner = center + box.rotation * (corner * box.halfExtents);
    return corners;
}

void Rasterize(rcContext& context, const Corners& box, rcHeightfield& field) {
    // Zero is Recast's null area, so faces that the next call finds too steep stay unwalkable.
    unsigned char areas[TriangleCount] = {};
    rcMarkWalkableTriangles(&context, MaxSlopeDegrees, &box[0].x, int(box.size()), Triangles, TriangleCount, areas);
    Require(rcRasterizeTriangles(&context, &box[0].x, int(box.size()), Triangles, areas, TriangleCount, field, 1));
}

/// Recast sees only faces, so it would find room to stand inside a tall box.
void FillInside(rcContext& context, const Corners& box, rcCompactHeightfield& open) {
    const float bottom = std::min({box[0].y, box[1].y, box[2].y, box[3].y});
    const float top = std::min({box[4].y, box[5].y, box[6].y, box[7].y});
    // A lower box has too little room inside to pass the headroom filter anyway. Stopping a step
    // below the top spares the box's own roof: one from 0 to 3 is cleared only up to 2.625.
    if (top - bottom > Headroom)
        rcMarkConvexPolyArea(&context, &box[0].x, 4, bottom, top - StepHeight, RC_NULL_AREA, open);
}

void FindOpenSpace(rcContext& context, std::span<const Corners> boxes, Vec3 min, Vec3 max, rcCompactHeightfield& open) {
    int width = 0;
    int depth = 0;
    rcCalcGridSize(&min.x, &max.x, CellSize, &width, &depth);
    rcHeightfield field;
    Require(rcCreateHeightfield(&context, field, width, depth, &min.x, &max.x, CellSize, CellHeight));
    // All boxes go in before the filter runs, because the room above a surface depends on whatever
    // hangs over it.
    for (const Corners& box : boxes) Rasterize(context, box, field);
    rcFilterWalkableLowHeightSpans(&context, HeadroomCells, field);
    Require(rcBuildCompactHeightfield(&context, HeadroomCells, StepCells, field, open));
    for (const Corners& box : boxes) FillInside(context, box, open);
}

/// Box tops are flat, so the polygons need no detail mesh.
std::unique_ptr<NavMesh> MakeMesh(const rcPolyMesh& polygons, float agentRadius) {
    if (polygons.npolys == 0) return nullptr;

    // Detour's default filter passes only polygons that have a flag set, so with zeros here no
    // search would find anything.
    const std::vector<unsigned short> walkable(polygons.npolys, 1);
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = walkable.data();
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.walkableHeight = Headroom;
    params.walkableRadius = agentRadius;
    params.walkableClimb = StepHeight;
    params.cs = CellSize;
    params.ch = CellHeight;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);

    unsigned char* tile = nullptr;
    int tileSize = 0;
    Require(dtCreateNavMeshData(&params, &tile, &tileSize));
    return std::make_unique<NavMesh>(tile, tileSize);
}

}  // namespace

std::unique_ptr<NavMesh> BakeNavMesh(std::span<const Shape> shapes, const BakeSettings& settings) {
    std::vector<Corners> boxes;
    // The bounds start inside out and grow with each corner. Without shapes they stay that way,
    // and the size check below returns null.
    Vec3 min = settings.max;
    Vec3 max = settings.min;
    for (const Shape& shape : shapes) {
        for (const Vec3& corner : boxes.emplace_back(CornersOf(shape))) {
            min = glm::min(min, corner);
            // The extra cell leaves space for rounding up: a corner at 0.96875 lifts the bound to
            // 1.03125, above the 1 where that top ends.
            max = glm::max(max, corner + Vec3(0, CellHeight, 0));
        }
    }
    min = glm::max(min, settings.min);
    max = glm::min(max, settings.max);
    // Cells are counted from here, so a whole number keeps round heights on cell boundaries.
    min.y = std::floor(min.y);
    if (max.x - min.x < CellSize || max.z - min.z < CellSize || max.y <= min.y) return nullptr;

    rcContext context(false);
    rcCompactHeightfield open;
    FindOpenSpace(context, boxes, min, max, open);
    // Rounding up never leaves less than the radius: 0.25 takes one cell off, and 0.3 takes two.
    Require(rcErodeWalkableArea(&context, int(std::ceil(settings.agentRadius / CellSize)), open));
    Require(rcBuildRegionsMonotone(&context, open, 0, SmallestIslandCells, 0));

    rcContourSet contours;
    Require(rcBuildContours(&context, open, MaxEdgeErrorCells, 0, contours));
    if (contours.nconts == 0) return nullptr;
    rcPolyMesh polygons;
    Require(rcBuildPolyMesh(&context, contours, DT_VERTS_PER_POLYGON, polygons));
    return MakeMesh(polygons, settings.agentRadius);
}

}  // namespace engine
