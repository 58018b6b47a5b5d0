/*
 * Moves, turns and scales a die through routines and tweens. Jump and Bump share one handle, which
 * tells whether a motion is playing and turns new requests away until it ends. A jump adds a
 * height curve to a straight path and a spin to a blend between two rotations, then snaps to the
 * exact target and squashes the die. The appearing and vanishing tweens do not go through that
 * handle.
 */
#include "battle/flow/dice/DiceJumpAnim.h"

#include "engine/tween/Tweens.h"
#include "services/sound/SoundManager.h"

namespace brimhold {
namespace {

/// Whole turns, so that the spin ends where the blend towards the rolled face does.
constexpr float SpinDegrees = 720;
// The axis settles early: at half the flight 1 - 0.5^6, about 98% of its turn, is done.
constexpr float AxisSettleExponent = 6;
// Compared with the squared sine of the angle between two unit vectors, so 0.01 means closer than
// about 5.7 degrees.
constexpr float NearlyParallel = 0.01f;
constexpr Vec3 AxisNudge{0.25f, 0.35f, 0.15f};

constexpr float LandSeconds = 0.025f;
constexpr float LandSquash = 0.5f;
constexpr float AppearSeconds = 0.375f;
constexpr float DisappearSeconds = 0.75f;
constexpr float BumpSeconds = 0.4f;
constexpr float BumpScale = 1.25f;

/// The share of the full height: a quick rise, a moment of hanging, and a hard fall.
float Lift(float progress) {
    // Runs from -1 at take-off through 0 at the peak to 1 at landing. A quarter of the way gives 1
    // - 0.25 = 0.75 of the height, three quarters gives 1 - 0.125 = 0.875.
    const float fromPeak = progress * 2 - 1;
    return 1 - Clamp01(fromPeak < 0 ? fromPeak * fromPeak : fromPeak * fromPeak * fromPeak);
}

/// Turns one unit vector towards another along the great circle through both.
Vec3 TurnTowards(Vec3 from, Vec3 to, float share) {
    const Vec3 normal = Normalized(glm::cross(from, to));
    // Parallel or opposite vectors span no single plane to turn in, so the target is taken at
    // once.
    if (normal == Vec3()) return to;
    return Normalized(AngleAxis(AngleBetween(from, to) * share, normal) * from);
}

Vec3 RandomAxis() {
    return DiceJumpAnim::MakeSafeAxis(
        Vec3{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)});
}

/// Flattens whichever of its own axes is upright.
Vec3 SquashOf(const Transform& die) {
    // Scale acts along the die's own axes, so the one with the largest vertical part is the one to
    // flatten. A tie falls through to forward.
    const float right = std::abs(die.Right().y), up = std::abs(die.Up().y), forward = std::abs(die.Forward().y);
    if (right > up && right > forward) return {LandSquash, 1, 1};
    if (up > right && up > forward) return {1, LandSquash, 1};
    return {1, 1, LandSquash};
}

}  // namespace

ENGINE_REGISTER(DiceJumpAnim)

Quat DiceJumpAnim::GetRotationForDiceFace(DiceFace face) {
    switch (face) {
        case DiceFace::Top: break;
        case DiceFace::Left: return FromEuler({0, -90, -90});
        case DiceFace::Front: return FromEuler({-90, 180, 0});
        case DiceFace::Right: return FromEuler({0, 90, 90});
        case DiceFace::Back: return FromEuler({90, 0, 0});
        case DiceFace::Bottom: return FromEuler({180, 0, 0});
    }
    return FromEuler({0, 0, 0});
}

Vec3 DiceJumpAnim::MakeSafeAxis(Vec3 axis) {
    axis = Normalized(axis);
    for (const Vec3& reference : {Axis::Up, Axis::Right, Axis::Forward}) {
        // The cross product is equally short for an axis and its opposite, so both directions are
        // caught.
        if (SquaredLength(glm::cross(axis, reference)) < NearlyParallel) return Normalized(axis + AxisNudge);
    }
    return axis;
}

void DiceJumpAnim::OnCreate() {
    startPos = transform->Position();
    startScale = transform->LocalScale();
}

void DiceJumpAnim::PlayJumpAnim(Vec3 targetPosition, DiceFace resultFace) {
    if (IsAnimNow()) return;
    SoundManager::PlaySound(jumpSound);
    currAnimCoro = StartRoutine(Jump(targetPosition, resultFace));
}

void DiceJumpAnim::PlayUpgradeAnim() {
    if (!IsAnimNow()) currAnimCoro = StartRoutine(Bump());
}

Routine DiceJumpAnim::PlayAppearAnim() {
    transform->SetPosition(startPos);
    transform->SetLocalScale(Vec3(0));
    co_await Tweens::Scale(transform, 1, AppearSeconds).With(Ease::OutBack);
}

void DiceJumpAnim::PlayDisappearAnim(std::function<void()> onComplete) {
    Tweens::Scale(transform, 0, DisappearSeconds).With(Ease::OutBack).OnComplete(std::move(onComplete));
}

void DiceJumpAnim::Cleanup() {
    transform->SetPosition(startPos);
    transform->SetLocalScale(startScale);
}

Routine DiceJumpAnim::Jump(Vec3 target, DiceFace face) {
    const Vec3 from = transform->Position();
    const Quat fromRotation = transform->Rotation();
    const Quat toRotation = GetRotationForDiceFace(face);
    // The axis of the turn that leads from the present rotation to the one showing the rolled
    // face.
    const Vec3 finalAxis = MakeSafeAxis(glm::axis(toRotation * glm::inverse(fromRotation)));
    const Vec3 firstAxis = RandomAxis();

    for (float time = 0; time < animDuration; time += Time::Delta()) {
        const float progress = time / animDuration;
        const Vec3 axis = TurnTowards(firstAxis, finalAxis, 1 - std::pow(1 - progress, AxisSettleExponent));
        // At a quarter of the flight and the default height of 5, the die is 3.75 above the
        // straight line.
        transform->SetPosition(Lerp(from, target, progress) + Axis::Up * (Lift(progress) * jumpHeight));
        // The spin is applied on top of the blend: a quarter of the way in, it adds 180 degrees.
        transform->SetRotation(AngleAxis(progress * SpinDegrees, axis) * Slerp(fromRotation, toRotation, progress));
        co_await NextFrame();
    }
    // The loop ends before progress reaches 1, so the exact pose is set here; SquashOf then reads
    // the final rotation.
    transform->SetPosition(target);
    transform->SetRotation(toRotation);
    // Awaited inside the jump, so IsAnimNow stays true until the squash is over.
    co_await Land();
}

Routine DiceJumpAnim::Land() {
    const Vec3 squash = SquashOf(*transform);
    for (float time = 0; time < LandSeconds; time += Time::Delta()) {
        transform->SetLocalScale(Lerp(Vec3(1), squash, std::sin(Pi * time / LandSeconds)));
        co_await NextFrame();
    }
    // The last step of the loop falls short of the full sine, so the scale is set back explicitly.
    transform->SetLocalScale(Vec3(1));
}

Routine DiceJumpAnim::Bump() {
    // Starts from the current scale and peaks at 1.25 times that after 0.2 seconds.
    const Vec3 base = transform->LocalScale();
    for (float time = 0; time < BumpSeconds; time += Time::RealDelta()) {
        transform->SetLocalScale(Lerp(base, base * BumpScale, std::sin(Pi * time / BumpSeconds)));
        co_await NextFrame();
    }
    // The last frame's scale stays, a shade above the base, until the next landing sets it back.
}

}  // namespace brimhold
