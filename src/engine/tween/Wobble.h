#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// The offsets of a punch or a shake: a few swings that leave zero and come back to it.
class Wobble {
public:
    static Wobble Punch(Vec3 punch, float seconds, int vibrato, float elasticity);
    static Wobble Shake(Vec3 strength, float seconds, int vibrato, float randomness);

    Vec3 At(float progress) const;

private:
    /// Where each swing ends, but for the last, which ends on zero.
    std::vector<Vec3> peaks;
};

}  // namespace engine
