/*
 * Blends the yaw towards a point by rate times frame time, at most 1: at rate 10, a frame of 0.02
 * s covers a fifth.
 */
#include "battle/units/movement/Turning.h"

namespace brimhold {

void TurnTowards(Transform& transform, Vec3 point, float rate) {
    const Vec3 heading = Normalized(Flat(point - transform.Position()));
    // A point straight above or below gives no direction.
    if (heading == Vec3{}) return;

    const Quat from = transform.Rotation();
    const Quat facing = FromYaw(YawOf(heading));
    // Both signs mean the same rotation; this one blends the shorter way round.
    const Quat to = glm::dot(from, facing) < 0 ? -facing : facing;
    const Quat blended = glm::normalize(glm::lerp(from, to, Clamp01(rate * Time::Delta())));
    transform.SetRotation(FromYaw(YawOf(blended * Axis::Forward)));
}

}  // namespace brimhold
