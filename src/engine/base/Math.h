#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: +x right, +y up, +z forward. Angles are in degrees. Vectors start at zero.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float DegreesToRadians = Pi / 180;
inline constexpr float RadiansToDegrees = 180 / Pi;

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}  // namespace Axis

// Conversions to int saturate, and turn not-a-number into 0.
int TruncateToInt(double value);
/// Ties go to the even neighbour.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int SaturatingAdd(int a, int b);
int SaturatingSubtract(int a, int b);
int SaturatingMultiply(int a, int b);
/// How many rows `count` items fill at `perRow` to a row, the last one perhaps short; none for no items or no room.
int RowsFor(int count, int perRow);

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between `from` and `to`, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float MoveTowards(float from, float to, float maxStep);
/// Wraps `value` into [0, length).
float Repeat(float value, float length);
/// The shortest turn between two angles, in (-180, 180].
float DeltaAngle(float from, float to);

inline float SquaredLength(Vec3 vector) {
    return glm::dot(vector, vector);
}
inline float SquaredDistance(Vec3 a, Vec3 b) {
    return SquaredLength(a - b);
}
inline float Length(Vec3 vector) {
    return glm::length(vector);
}
inline float Distance(Vec3 a, Vec3 b) {
    return glm::distance(a, b);
}
/// The vector laid on the ground.
inline Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}
/// The zero vector when `vector` is too short to have a direction.
Vec3 Normalized(Vec3 vector);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// From 0 to 180; 0 when either vector has no direction.
float AngleBetween(Vec3 a, Vec3 b);

/// Turns about z, then x, then y. A positive yaw turns +z towards +x.
Quat FromEuler(Vec3 degrees);
/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
Quat FromYaw(float degrees);
/// The heading of a direction, in (-180, 180].
float YawOf(Vec3 direction);
/// The rotation that points +z along `forward`; none for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
/// Along the shorter way, with `t` clamped.
Quat Slerp(Quat from, Quat to, float t);

}  // namespace engine
