/*
 * Derives numbers, ranges and points from one 64-bit state that each `Next` advances, so the order
 * of calls decides the results. The shared generator is created from seed 0 on first use in a run.
 */
#include "engine/base/Random.h"

#include "engine/base/PerRun.h"

namespace engine {
namespace {

PerRun<RandomGenerator> generator;

}  // namespace

std::uint32_t RandomGenerator::Next() {
    // SplitMix64, which gives unrelated sequences even for neighbouring seeds.
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

float RandomGenerator::Value() {
    // Keeps 24 bits, which a float holds exactly, so the result cannot round up to 1.
    return static_cast<float>(Next() >> 8) * 0x1p-24f;
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    const auto width = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales the draw by multiplying and shifting: a draw of 2^31 with width 6 gives 3. The 64-bit
    // width also fits the span from the lowest int to the highest.
    return static_cast<int>(min + static_cast<std::int64_t>(Next() * width >> 32));
}

float RandomGenerator::Range(float min, float max) {
    return LerpUnclamped(min, max, Value());
}

Vec2 RandomGenerator::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * Pi);
    // Area grows with the square of the radius, so the root keeps points from crowding the centre.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vec3 RandomGenerator::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 RandomGenerator::OnUnitSphere() {
    // Slices of equal height cover equal areas of a sphere, so a uniform height spreads points
    // evenly.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * Pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

RandomGenerator& Random::Generator() {
    return *generator;
}

}  // namespace engine
