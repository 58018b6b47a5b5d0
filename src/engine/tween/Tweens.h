#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

/// Starts and finds tweens. Every tween has a target: it dies with it, and `Kill`, `Pause` and the others find it by
/// it. A new tween first moves in the next tween pass, so there is time to set it up through its handle.
namespace engine::Tweens {

Tween Move(Ref<Transform> transform, Vec3 to, float seconds);
Tween MoveX(Ref<Transform> transform, float to, float seconds);
Tween MoveY(Ref<Transform> transform, float to, float seconds);
Tween MoveZ(Ref<Transform> transform, float to, float seconds);
Tween LocalMove(Ref<Transform> transform, Vec3 to, float seconds);
Tween LocalMoveX(Ref<Transform> transform, float to, float seconds);
Tween LocalMoveY(Ref<Transform> transform, float to, float seconds);
Tween LocalMoveZ(Ref<Transform> transform, float to, float seconds);
Tween Scale(Ref<Transform> transform, Vec3 to, float seconds);
Tween Scale(Ref<Transform> transform, float to, float seconds);
Tween ScaleX(Ref<Transform> transform, float to, float seconds);
Tween ScaleY(Ref<Transform> transform, float to, float seconds);

/// To an orientation (or Euler angles in degrees) by the shortest way.
Tween Rotate(Ref<Transform> transform, Quat to, float seconds);
Tween Rotate(Ref<Transform> transform, Vec3 to, float seconds);
Tween LocalRotate(Ref<Transform> transform, Quat to, float seconds);
Tween LocalRotate(Ref<Transform> transform, Vec3 to, float seconds);
/// By so many degrees, full turns included, about the world's axes or about the transform's own.
Tween Turn(Ref<Transform> transform, Vec3 degrees, float seconds);
Tween LocalTurn(Ref<Transform> transform, Vec3 degrees, float seconds);

/// At an even pace along a Catmull-Rom curve from where the transform is through `points`.
Tween Path(Ref<Transform> transform, std::vector<Vec3> points, float seconds);
Tween LocalPath(Ref<Transform> transform, std::vector<Vec3> points, float seconds);

/// Springs out by `punch` and swings back to the start value. `vibrato` is swings a second; `elasticity` (0 to 1) is
/// how far the swings reach to the other side. Punches and shakes move the local values.
Tween PunchPosition(Ref<Transform> transform, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Ref<Transform> transform, Vec3 degrees, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Ref<Transform> transform, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);

/// Jolts to and fro, fading out, and ends on the start value. Each jolt strays up to `randomness` degrees from the
/// direction opposite to the one before.
Tween ShakePosition(Ref<Transform> transform, Vec3 strength, float seconds, int vibrato = 10, float randomness = 90);
Tween ShakeScale(Ref<Transform> transform, Vec3 strength, float seconds, int vibrato = 10, float randomness = 90);

/// An empty sequence, to be filled through `Tween::Then` and its kin.
Tween Sequence(Ref<Tracked> target);

/// Tweens a float, int, Vec2, Vec3 or Color of `target`. `read` and `write` are its getter and setter, or lambdas
/// that take the target first: `Property(group, &Group::Alpha, &Group::SetAlpha, 1.f, 0.25f)`.
template <class Target, class Read, class Write, class T>
Tween Property(Ref<Target> target, Read read, Write write, T to, float seconds);

/// Hands every value between `from` and `to` to `write`, for as long as `target` lives (with null: to the end).
template <class T, class Write>
Tween Value(Ref<Tracked> target, T from, std::type_identity_t<T> to, float seconds, Write write);

void Kill(Ref<Tracked> target);
void Complete(Ref<Tracked> target);
void Pause(Ref<Tracked> target);
void Resume(Ref<Tracked> target);
bool IsPlaying(Ref<Tracked> target);

/// The frame's tween pass.
void Advance(float gameSeconds, float realSeconds);

namespace detail {

// Every tweened value travels as four floats, so that one implementation serves them all.
inline Vec4 Pack(float value) {
    return {value, 0, 0, 0};
}
inline Vec4 Pack(int value) {
    return Pack(static_cast<float>(value));
}
inline Vec4 Pack(Vec2 value) {
    return {value, 0, 0};
}
inline Vec4 Pack(Vec3 value) {
    return {value, 0};
}
inline Vec4 Pack(Color value) {
    return {value.r, value.g, value.b, value.a};
}

template <class T>
T Unpack(Vec4 value) {
    if constexpr (std::is_same_v<T, int>)
        return RoundToInt(value.x);
    else if constexpr (std::is_same_v<T, float>)
        return value.x;
    else if constexpr (std::is_same_v<T, Color>)
        return {value.x, value.y, value.z, value.w};
    else
        return T(value);
}

Tween Blend(Ref<Tracked> target, std::function<Vec4()> read, std::function<void(Vec4)> write, Vec4 to, float seconds);

}  // namespace detail

template <class Target, class Read, class Write, class T>
Tween Property(Ref<Target> target, Read read, Write write, T to, float seconds) {
    using Type = std::remove_cvref_t<std::invoke_result_t<Read, Target&>>;
    return detail::Blend(
        target, [=] { return detail::Pack(std::invoke(read, *target)); },
        [=](Vec4 value) { std::invoke(write, *target, detail::Unpack<Type>(value)); },
        detail::Pack(static_cast<Type>(to)), seconds);
}

template <class T, class Write>
Tween Value(Ref<Tracked> target, T from, std::type_identity_t<T> to, float seconds, Write write) {
    return detail::Blend(
        target, [=] { return detail::Pack(from); }, [=](Vec4 value) { write(detail::Unpack<T>(value)); },
        detail::Pack(to), seconds);
}

}  // namespace engine::Tweens
