/*
 * Implements the number, vector and rotation helpers. The int conversions and saturating sums all
 * end in `TruncateToInt`, the one place that clamps. Where a direction is needed, `Normalized`
 * returns the zero vector for a missing one, and its callers test for that.
 */
#include "engine/base/Math.h"

#include <limits>

namespace engine {
namespace {

constexpr float ShortestDirection = 1e-5f;

}  // namespace

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Not-a-number must be caught first, because the clamp would let it through and casting it to
    // int is undefined.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

int SaturatingAdd(int a, int b) {
    // A double holds the sum of two ints exactly, so only the clamp can change it: 2147483647 + 1
    // stays 2147483647.
    return TruncateToInt(static_cast<double>(a) + b);
}

int SaturatingSubtract(int a, int b) {
    return TruncateToInt(static_cast<double>(a) - b);
}

int SaturatingMultiply(int a, int b) {
    // Products beyond 2^53 may be rounded, but they lie far outside int and are clamped anyway.
    return TruncateToInt(static_cast<double>(a) * b);
}

int RowsFor(int count, int perRow) {
    // Rounds the division up without a sum that could overflow: 7 items at 3 to a row give 6 / 3 +
    // 1 = 3.
    return count > 0 && perRow > 0 ? (count - 1) / perRow + 1 : 0;
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

float Repeat(float value, float length) {
    // Flooring, unlike truncating, lifts negative values too: -90 with length 360 becomes -90 +
    // 360 = 270.
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped >= 0 && wrapped < length ? wrapped : 0;  // Rounding can land just outside.
}

float DeltaAngle(float from, float to) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 exceeds 180 and becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

Vec3 Normalized(Vec3 vector) {
    const float length = Length(vector);
    return length > ShortestDirection ? vector / length : Vec3{};
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    return distance == 0 || distance <= maxStep ? to : from + (to - from) / distance * maxStep;
}

float AngleBetween(Vec3 a, Vec3 b) {
    a = Normalized(a);
    b = Normalized(b);
    if (a == Vec3{} || b == Vec3{}) return 0;
    // The lengths of both products feed `atan2`, which stays accurate near 0 and 180 and needs no
    // clamping, unlike an arc cosine.
    return std::atan2(Length(glm::cross(a, b)), glm::dot(a, b)) * RadiansToDegrees;
}

Quat FromEuler(Vec3 degrees) {
    return FromYaw(degrees.y) * AngleAxis(degrees.x, Axis::Right) * AngleAxis(degrees.z, Axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = Length(Flat(forward));
    // Undoes `FromEuler`: `forward.y` is minus the sine of the pitch, and the cosine of the pitch
    // that scales both arguments for yaw and for roll cancels out.
    Vec3 radians{std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)};
    if (level < 1e-4f) {
        // Pointing straight up or down, yaw and roll are the same turn: call all of it yaw.
        radians.y = std::atan2(-right.z, right.x);
        radians.z = 0;
    }
    const Vec3 degrees = radians * RadiansToDegrees;
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3{} ? Quat{} : glm::angleAxis(degrees * DegreesToRadians, axis);
}

Quat FromYaw(float degrees) {
    return glm::angleAxis(degrees * DegreesToRadians, Axis::Up);
}

float YawOf(Vec3 direction) {
    // With x first, +z has yaw 0 and +x has yaw 90.
    return std::atan2(direction.x, direction.z) * RadiansToDegrees;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3{}) return {};
    Vec3 right = Normalized(glm::cross(up, forward));
    // An `up` parallel to `forward` gives no right axis. A vertical `forward` then takes the
    // world's right, and a level one derives it from the world's up.
    if (right == Vec3{}) right = std::abs(forward.y) > 0.5f ? Axis::Right : Normalized(glm::cross(Axis::Up, forward));
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

}  // namespace engine
