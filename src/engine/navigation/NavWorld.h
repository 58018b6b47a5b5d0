#pragma once

#include <memory>
#include <vector>

#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavMesh.h"

namespace engine {

class NavSurface;

/// The baked meshes and the crowd of one run. The game goes through `Navigation` and the components instead.
class NavWorld {
public:
    static NavWorld& Current();

    /// A new level may load before the old one is gone, so surfaces stack and the latest is in force.
    void AddSurface(const NavSurface& surface, std::unique_ptr<NavMesh> mesh);
    void RemoveSurface(const NavSurface& surface);
    /// Null without a surface.
    NavMesh* Mesh() const { return surfaces.empty() ? nullptr : surfaces.back().mesh.get(); }

    Crowd& Agents() { return crowd; }

private:
    struct Surface {
        const NavSurface* component;
        std::unique_ptr<NavMesh> mesh;
    };

    std::vector<Surface> surfaces;
    Crowd crowd;
};

}  // namespace engine
