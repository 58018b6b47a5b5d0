#pragma once

#include "engine/base/Math.h"
#include "engine/base/Reflection.h"
#include "engine/render/Spread.h"

namespace engine {

/// Where particles start and how they fly. The flight is a formula of age, so it needs no stepping.
struct ParticleMotion {
    enum class Start { Ball, Disc, Ring };
    ENGINE_NESTED_ENUM(Start, Ball, Disc, Ring)

    struct State {
        Vec3 position;
        Vec3 velocity;
    };

    /// A disc and a ring lie flat.
    Start start = Start::Ball;
    float radius = 0;
    Vec3 direction{0, 1, 0};
    /// The most degrees off `direction`; 180 is every way.
    float spread = 180;
    Spread speed;
    /// A further speed away from the emitter's upright axis, or towards it when negative.
    Spread outward;
    /// Degrees a second around that axis.
    float orbit = 0;
    /// How fast the speed dies away: a particle covers its speed divided by this.
    float drag = 0;
    /// Pulls down in the world; a negative one lifts.
    float gravity = 0;

    /// In the world, for the particle that `random` stands for, born in the space `origin`.
    State At(float age, const Mat4& origin, RandomGenerator& random) const;

    ENGINE_RECORD(ParticleMotion, (start, radius, direction, spread, speed, outward, orbit, drag, gravity))
};

}  // namespace engine
