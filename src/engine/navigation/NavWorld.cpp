/*
 * Keeps baked surfaces in the order they were added, and after each change hands the crowd the
 * latest one's mesh, or null when none is left.
 */
#include "engine/navigation/NavWorld.h"

#include "engine/base/PerRun.h"

namespace engine {
namespace {

PerRun<NavWorld> world;

}  // namespace

NavWorld& NavWorld::Current() {
    return *world;
}

void NavWorld::AddSurface(const NavSurface& surface, std::unique_ptr<NavMesh> mesh) {
    surfaces.push_back({&surface, std::move(mesh)});
    crowd.SetMesh(Mesh());
}

void NavWorld::RemoveSurface(const NavSurface& surface) {
    std::erase_if(surfaces, [&](const Surface& baked) { return baked.component == &surface; });
    crowd.SetMesh(Mesh());
}

}  // namespace engine
