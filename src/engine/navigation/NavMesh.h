#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/navigation/NavPath.h"

namespace engine {

/// A baked Detour mesh and the searches over it.
class NavMesh {
public:
    /// A point on the mesh with the polygon that holds it.
    struct Place {
        dtPolyRef polygon = 0;
        Vec3 point;
    };

    /// The polygons that a walk crosses, and where it ends.
    struct Route {
        std::vector<dtPolyRef> polygons;
        Vec3 end;
    };

    /// Takes over a tile made by `dtCreateNavMeshData`.
    NavMesh(unsigned char* tile, int tileSize);

    Place Nearest(Vec3 point) const;
    /// Ends at the reachable point nearest to `to`.
    Route FindRoute(const Place& from, Vec3 to) const;
    std::optional<NavPath> FindPath(Vec3 from, Vec3 to) const;
    std::optional<Vec3> CastRay(Vec3 from, Vec3 to) const;

    dtNavMesh& Detour() { return mesh; }

private:
    Place NearestOf(std::span<const dtPolyRef> candidates, Vec3 point) const;
    std::vector<dtPolyRef> Reachable(const Place& from) const;
    std::vector<dtPolyRef> Connect(const Place& from, const Place& to) const;

    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
    std::vector<dtPolyRef> polygons;
};

}  // namespace engine
