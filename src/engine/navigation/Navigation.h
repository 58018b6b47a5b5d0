#pragma once

#include <optional>

#include "engine/navigation/NavPath.h"

namespace engine {

/// Queries over the mesh of the `NavSurface` enabled last. Without a surface they all find nothing.
class Navigation {
public:
    static std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance);
    /// Nothing when `from` is not on or beside the mesh.
    static std::optional<NavPath> FindPath(Vec3 from, Vec3 to);
    /// Where an edge of the mesh stops a straight walk (`from` itself when that is off the mesh); nothing when the
    /// way is clear.
    static std::optional<Vec3> CastRay(Vec3 from, Vec3 to);

    /// Walks the agents. The frame calls it after animation.
    static void Update(float deltaTime);
};

}  // namespace engine
