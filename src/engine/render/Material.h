#pragma once

#include "engine/base/Color.h"
#include "engine/base/Reflection.h"

namespace engine {

/// A coat over a model's own colours, such as the flash of a hit. The default changes nothing.
struct Material {
    Color color{1, 1, 1, 1};
    /// How far `color` replaces the model's colours, from 0 to 1.
    float cover = 0;
    /// How far the model ignores the light, from 0 to 1.
    float glow = 0;

    bool operator==(const Material&) const = default;

    ENGINE_RECORD(Material, (color, cover, glow))
};

}  // namespace engine
