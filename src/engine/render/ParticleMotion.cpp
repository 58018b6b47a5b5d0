/*
 * Works out a particle's place and velocity directly from its age. The random draws do not depend
 * on the age, so a generator started from the same seed describes the same flight at any moment.
 */
#include "engine/render/ParticleMotion.h"

#include "engine/base/Random.h"

namespace engine {
namespace {

Vec3 WithinCone(Vec3 axis, float degrees, RandomGenerator& random) {
    // An even draw of height covers the cap of the sphere evenly; drawing the angle evenly would
    // crowd the axis.
    const float height = random.Range(std::cos(degrees * DegreesToRadians), 1.0f);
    const float around = random.Range(0.0f, 2 * Pi);
    const float width = std::sqrt(std::max(0.0f, 1 - height * height));
    return LookRotation(axis) * Vec3(width * std::cos(around), width * std::sin(around), height);
}

}  // namespace

ParticleMotion::State ParticleMotion::At(float age, const Mat4& origin, RandomGenerator& random) const {
    const Vec3 away = FromYaw(random.Range(0.0f, 360.0f)) * Axis::Forward;
    Vec3 birthplace = away;
    // The root spreads births evenly over the area: a quarter of them fall within half the radius.
    if (start == Start::Disc) birthplace = away * std::sqrt(random.Value());
    if (start == Start::Ball) birthplace = random.InsideUnitSphere();

    Vec3 velocity = WithinCone(direction, spread, random);
    velocity *= speed.Pick(random);
    velocity += away * outward.Pick(random);

    const float speedLeft = std::exp(-drag * age);
    // Without drag the formula would divide by 0; its limit there is the plain age.
    const float coasting = drag > 0 ? (1 - speedLeft) / drag : age;
    const Mat4 space = orbit == 0 ? origin : origin * glm::mat4_cast(FromYaw(orbit * age));
    // Added outside `space`, so a tilted emitter's particles still fall straight down. A gravity
    // of 10 gives, after 2 seconds, a speed of 20 and a drop of 20.
    const Vec3 fall = Axis::Up * (-gravity * age);
    return {.position = Vec3(space * Vec4(birthplace * radius + velocity * coasting, 1)) + fall * (age / 2),
            .velocity = Vec3(space * Vec4(velocity * speedLeft, 0)) + fall};
}

}  // namespace engine
