/*
 * Forwards each query to the mesh in force at the time of the call, and the frame's update to the
 * crowd. Callers of CastRay get the same empty answer for a clear way and for no mesh.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavWorld.h"

namespace engine {

std::optional<Vec3> Navigation::NearestPoint(Vec3 point, float maxDistance) {
    const NavMesh* mesh = NavWorld::Current().Mesh();
    if (!mesh) return {};
    const Vec3 nearest = mesh->Nearest(point).point;
    if (Distance(nearest, point) > maxDistance) return {};
    return nearest;
}

std::optional<NavPath> Navigation::FindPath(Vec3 from, Vec3 to) {
    const NavMesh* mesh = NavWorld::Current().Mesh();
    return mesh ? mesh->FindPath(from, to) : std::nullopt;
}

std::optional<Vec3> Navigation::CastRay(Vec3 from, Vec3 to) {
    const NavMesh* mesh = NavWorld::Current().Mesh();
    return mesh ? mesh->CastRay(from, to) : std::nullopt;
}

void Navigation::Update(float deltaTime) {
    // A frame in which no time passes leaves the agents untouched.
    if (deltaTime > 0) NavWorld::Current().Agents().Update(deltaTime);
}

}  // namespace engine
