#pragma once

#include <array>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Reflection.h"
#include "engine/scene/Layer.h"

namespace engine {

/// Gravity and the table of what meets what, as written in "Data/Physics.yaml".
struct PhysicsSettings {
    Vec3 gravity;
    std::vector<std::array<Layer, 2>> pairs;
    LayerMask swept;

    static PhysicsSettings Load();

    /// The layers that `layer` is paired with.
    LayerMask Partners(Layer layer) const;

    ENGINE_RECORD(PhysicsSettings, (gravity, pairs, swept))
};

}  // namespace engine
