/*
 * Moves a unit by setting its transform each frame, with velocity carrying the spring's motion
 * from one frame to the next. It follows a target whether or not the order asked for updates, and
 * stops when there is none.
 */
#include "battle/units/movement/TransformMove.h"

#include "battle/units/animation/AnimatorHolder.h"
#include "battle/units/movement/Turning.h"

namespace brimhold {
namespace {

constexpr float LeastSmoothTime = 0.0001f;

}  // namespace

ENGINE_REGISTER(TransformMove)

void TransformMove::SetSpeedMulty(float speedMulty) {
    animatorHolder->SetFloat(AnimatorHolder::MOVE_SPEED_NAME, speedMulty);
}

void TransformMove::OnUpdate() {
    if (!IsMoveNow()) return;
    if (target) {
        HeadFor(TargetPoint());
    } else {
        Stop();
    }
}

void TransformMove::HeadFor(Vec3 position) {
    // A critically damped spring, solved exactly so that no frame time can make it unstable.
    const float stiffness = 2 / std::max(smoothTime, LeastSmoothTime);
    const float decay = std::exp(-stiffness * Time::Delta());
    const Vec3 offset = transform->Position() - position;
    // Needs the old velocity, so it comes before the update below. From rest at offset 10, with
    // stiffness times frame time at 1, drift is 10 and the new offset (10 + 10) * 0.368, about
    // 7.4.
    const Vec3 drift = (velocity + offset * stiffness) * Time::Delta();
    velocity = (velocity - drift * stiffness) * decay;

    transform->SetPosition(position + (offset + drift) * decay);
    TurnTowards(*transform, position, rotationSpeed);
}

}  // namespace brimhold
