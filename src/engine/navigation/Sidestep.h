#pragma once

#include <optional>

#include "engine/base/Math.h"

namespace engine {

/// Gets a walker round a rank of standing agents. Avoidance alone would rather wait than move across its heading, and
/// a column would queue behind its first fighters instead of fanning out.
class Sidestep {
public:
    /// The direction to walk in place of the route, for as long as a sidestep lasts. `pace` is the share of its speed
    /// that the walker made in the last frame, and `crowding` points at the agents around it.
    std::optional<Vec3> Advance(float deltaTime, float pace, Vec3 heading, Vec3 crowding);

private:
    float stuckFor = 0;
    float timeLeft = 0;
    /// Kept from one sidestep to the next, so that they add up to a way round.
    Vec3 direction;
};

}  // namespace engine
