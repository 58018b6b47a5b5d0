#pragma once

#include <memory>
#include <span>

#include "engine/physics/Shape.h"

namespace engine {

class NavMesh;

struct BakeSettings {
    Vec3 min;
    Vec3 max;
    float agentRadius = 0;
};

/// Turns the boxes within the settings' bounds into a mesh; null when there is nowhere to stand.
std::unique_ptr<NavMesh> BakeNavMesh(std::span<const Shape> boxes, const BakeSettings& settings);

}  // namespace engine
