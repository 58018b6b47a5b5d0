/*
 * Builds the tweens that move, scale and turn a transform. The public functions pick a channel,
 * which reads and writes one property, and hand it to a helper that makes the tween. The helpers
 * built on `Motion::Start` read the transform only when the starter runs, after any delay, and
 * their writers work from that stored start on every frame. Closures capture by value, because
 * they outlive the call that makes them.
 */
#include "engine/scene/Transform.h"
#include "engine/tween/Motion.h"
#include "engine/tween/SmoothPath.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/Wobble.h"

namespace engine::Tweens {
namespace {

/// One property of a transform.
template <class T>
struct Channel {
    // Plain function pointers, so that a channel can be constexpr and is cheap to copy into
    // closures.
    T (*read)(Transform&);
    void (*write)(Transform&, T);
};

constexpr Channel<Vec3> WorldPosition{[](Transform& t) { return t.Position(); },
                                      [](Transform& t, Vec3 v) { t.SetPosition(v); }};
constexpr Channel<Vec3> LocalPosition{[](Transform& t) { return t.LocalPosition(); },
                                      [](Transform& t, Vec3 v) { t.SetLocalPosition(v); }};
constexpr Channel<Vec3> LocalScale{[](Transform& t) { return t.LocalScale(); },
                                   [](Transform& t, Vec3 v) { t.SetLocalScale(v); }};
constexpr Channel<Quat> WorldRotation{[](Transform& t) { return t.Rotation(); },
                                      [](Transform& t, Quat q) { t.SetRotation(q); }};
constexpr Channel<Quat> LocalRotation{[](Transform& t) { return t.LocalRotation(); },
                                      [](Transform& t, Quat q) { t.SetLocalRotation(q); }};

// Serves as an index into a Vec3, so the order matters and X must be 0.
enum Coordinate { X, Y, Z };

Tween AllAxes(Ref<Transform> transform, Channel<Vec3> channel, Vec3 to, float seconds) {
    return Property(transform, channel.read, channel.write, to, seconds);
}

/// The other axes stay free for other tweens.
Tween OneAxis(Ref<Transform> transform, Channel<Vec3> channel, Coordinate axis, float to, float seconds) {
    // Reads the whole vector anew for each write, so MoveX and MoveY can run together: each puts
    // back what the other wrote.
    const auto write = [=](Transform& target, float value) {
        Vec3 all = channel.read(target);
        all[axis] = value;
        channel.write(target, all);
    };
    return Property(
        transform, [=](Transform& target) { return channel.read(target)[axis]; }, write, to, seconds);
}

/// A motion whose value is `shape(start, progress)`.
template <class T, class Shape>
Tween Shaped(Ref<Transform> transform, Channel<T> channel, float seconds, Shape shape) {
    // The flag is ignored, so `Relative` changes nothing here: the shape already builds on the
    // start. `From` still works, as it only mirrors the progress.
    return Motion::Start(transform, seconds, [=](bool) {
        return [=, start = channel.read(*transform)](float progress) {
            channel.write(*transform, shape(start, progress));
        };
    });
}

// The slerp takes the shorter arc: a target 270 degrees away is reached by turning 90 degrees the
// other way. A relative target is multiplied on the right, so it turns about the axes of the start
// rotation. Normalizing keeps rounding errors out of the rotation that is written.
Tween ShortestWay(Ref<Transform> transform, Channel<Quat> channel, Quat to, float seconds) {
    return Motion::Start(transform, seconds, [=](bool relative) {
        const Quat from = channel.read(*transform);
        return [=, end = relative ? from * to : to](float progress) {
            channel.write(*transform, glm::normalize(glm::slerp(from, end, progress)));
        };
    });
}

// The path is built in the starter because its first point is the start position. Relative points
// are offsets from there: starting at (5, 0, 0), a last point of (1, 0, 0) ends at (6, 0, 0).
// `SmoothPath` holds at its ends, so an overshooting ease rests there and incremental passes add
// no distance.
Tween Along(Ref<Transform> transform, Channel<Vec3> channel, std::vector<Vec3> points, float seconds) {
    return Motion::Start(transform, seconds, [=, points = std::move(points)](bool relative) {
        const Vec3 start = channel.read(*transform);
        const Vec3 origin = relative ? start : Vec3(0);
        return [=, path = SmoothPath(start - origin, points)](float progress) {
            channel.write(*transform, origin + path.At(progress));
        };
    });
}

// The offset is added to the stored start, not to the present value, so offsets do not pile up
// from frame to frame.
Tween Wobbling(Ref<Transform> transform, Channel<Vec3> channel, const Wobble& wobble, float seconds) {
    return Shaped(transform, channel, seconds, [=](Vec3 start, float progress) { return start + wobble.At(progress); });
}

}  // namespace

Tween Move(Ref<Transform> transform, Vec3 to, float seconds) {
    return AllAxes(transform, WorldPosition, to, seconds);
}

Tween MoveX(Ref<Transform> transform, float to, float seconds) {
    return OneAxis(transform, WorldPosition, X, to, seconds);
}

Tween MoveY(Ref<Transform> transform, float to, float seconds) {
    return OneAxis(transform, WorldPosition, Y, to, seconds);
}

Tween MoveZ(Ref<Transform> transform, float to, float seconds) {
    return OneAxis(transform, WorldPosition, Z, to, seconds);
}

Tween LocalMove(Ref<Transform> transform, Vec3 to, float seconds) {
    return AllAxes(transform, LocalPosition, to, seconds);
}

Tween LocalMoveX(Ref<Transform> transform, float to, float seconds) {
    return OneAxis(transform, LocalPosition, X, to, seconds);
}

Tween LocalMoveY(Ref<Transform> transform, float to, float seconds) {
    return OneAxis(transform, LocalPosition, Y, to, seconds);
}

Tween LocalMoveZ(Ref<Transform> transform, float to, float seconds) {
    return OneAxis(transform, LocalPosition, Z, to, seconds);
}

Tween Scale(Ref<Transform> transform, Vec3 to, float seconds) {
    return AllAxes(transform, LocalScale, to, seconds);
}

Tween Scale(Ref<Transform> transform, float to, float seconds) {
    return Scale(transform, Vec3(to), seconds);
}

Tween ScaleX(Ref<Transform> transform, float to, float seconds) {
    return OneAxis(transform, LocalScale, X, to, seconds);
}

Tween ScaleY(Ref<Transform> transform, float to, float seconds) {
    return OneAxis(transform, LocalScale, Y, to, seconds);
}

Tween Rotate(Ref<Transform> transform, Quat to, float seconds) {
    return ShortestWay(transform, WorldRotation, to, seconds);
}

// The angles become a single orientation first, so 360 degrees ends where 0 does; `Turn` is the
// one that keeps whole turns.
Tween Rotate(Ref<Transform> transform, Vec3 to, float seconds) {
    return Rotate(transform, FromEuler(to), seconds);
}

Tween LocalRotate(Ref<Transform> transform, Quat to, float seconds) {
    return ShortestWay(transform, LocalRotation, to, seconds);
}

Tween LocalRotate(Ref<Transform> transform, Vec3 to, float seconds) {
    return LocalRotate(transform, FromEuler(to), seconds);
}

// The angles are scaled before they become a quaternion, so long turns survive: 720 degrees has
// reached 180 at progress 0.25. Multiplying on the left turns about the world axes.
Tween Turn(Ref<Transform> transform, Vec3 degrees, float seconds) {
    return Shaped(transform, WorldRotation, seconds,
                  [=](Quat start, float progress) { return FromEuler(degrees * progress) * start; });
}

// Multiplying on the right turns about the transform's own axes as they were at the start.
Tween LocalTurn(Ref<Transform> transform, Vec3 degrees, float seconds) {
    return Shaped(transform, LocalRotation, seconds,
                  [=](Quat start, float progress) { return start * FromEuler(degrees * progress); });
}

Tween Path(Ref<Transform> transform, std::vector<Vec3> points, float seconds) {
    return Along(transform, WorldPosition, std::move(points), seconds);
}

Tween LocalPath(Ref<Transform> transform, std::vector<Vec3> points, float seconds) {
    return Along(transform, LocalPosition, std::move(points), seconds);
}

// The out-quad default applies here too: halfway through the time the wobble is asked for progress
// 0.75, unless another ease is set.
Tween PunchPosition(Ref<Transform> transform, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Wobbling(transform, LocalPosition, Wobble::Punch(punch, seconds, vibrato, elasticity), seconds);
}

// The wobble yields angles, which cannot be added to a quaternion as `Wobbling` would do.
Tween PunchRotation(Ref<Transform> transform, Vec3 degrees, float seconds, int vibrato, float elasticity) {
    const Wobble wobble = Wobble::Punch(degrees, seconds, vibrato, elasticity);
    return Shaped(transform, LocalRotation, seconds,
                  [=](Quat start, float progress) { return start * FromEuler(wobble.At(progress)); });
}

Tween PunchScale(Ref<Transform> transform, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Wobbling(transform, LocalScale, Wobble::Punch(punch, seconds, vibrato, elasticity), seconds);
}

// The wobble is made once, at this call, so repeats and restarts play the same one.
Tween ShakePosition(Ref<Transform> transform, Vec3 strength, float seconds, int vibrato, float randomness) {
    return Wobbling(transform, LocalPosition, Wobble::Shake(strength, seconds, vibrato, randomness), seconds);
}

Tween ShakeScale(Ref<Transform> transform, Vec3 strength, float seconds, int vibrato, float randomness) {
    return Wobbling(transform, LocalScale, Wobble::Shake(strength, seconds, vibrato, randomness), seconds);
}

}  // namespace engine::Tweens
