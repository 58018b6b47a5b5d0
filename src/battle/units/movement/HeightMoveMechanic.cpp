/*
 * Decides once a second, while the unit is in battle, whether its target is worth walking to or
 * should be awaited at an edge. CheckTarget feeds the target's position to NeedUseHeightMechanic,
 * and GetWaitPosition settles the answer in waitPosition: empty means that the unit can go
 * straight for the target. While a spot is set, WalkToWaitPosition brings the unit there and keeps
 * checking whether it is still needed. Both loops share waitPosition, and either may end the work
 * through StopWork.
 */
#include "battle/units/movement/HeightMoveMechanic.h"

#include "battle/units/animation/AnimatorHolder.h"
#include "battle/units/combat/BattleUnitBase.h"
#include "battle/units/movement/NavMeshMove.h"
#include "battle/units/movement/Turning.h"
#include "battle/units/vitals/Health.h"
#include "engine/navigation/Navigation.h"

namespace brimhold {
namespace {

constexpr float LeastHeightDifference = 1;
/// As a multiple of the straight distance.
constexpr float LongestDetour = 2;
constexpr float DistanceFromEdge = 1;
constexpr float MeshTolerance = 0.1f;
constexpr float ArrivalDistance = 1;
constexpr float CheckPeriod = 1;

}  // namespace

ENGINE_REGISTER(HeightMoveMechanic)

void HeightMoveMechanic::OnCreate() {
    unit->OnSetState.Add(this, &HeightMoveMechanic::OnUnitState);
}

void HeightMoveMechanic::OnLateUpdate() {
    const Ref<Health> target = unit->CurrentTargetHealth;
    if (isWorkNow && target) TurnTowards(*transform, target->transform->Position());
}

void HeightMoveMechanic::OnUnitState(BattleUnitState state) {
    // Ends the former loop first, so that entering battle again never leaves two running.
    checking.Stop();
    if (state == BattleUnitState::Battle) {
        checking = StartRoutine(CheckTarget());
    } else {
        StopWork(false);
    }
}

Routine HeightMoveMechanic::CheckTarget() {
    while (true) {
        co_await Seconds(CheckPeriod);
        if (const Ref<Health> target = unit->CurrentTargetHealth) NeedUseHeightMechanic(target->transform->Position());
    }
}

bool HeightMoveMechanic::NeedUseHeightMechanic(Vec3 position) {
    const Vec3 destination = GetWaitPosition(position);
    // GetWaitPosition has just set or cleared this, so it must be called before the test.
    if (!waitPosition) {
        if (isWorkNow) StopWork(true);
        return false;
    }
    // Work under way goes on as it is, with the targetPosition it began with.
    if (isWorkNow) return true;

    isWorkNow = true;
    targetPosition = position;
    SetScreaming(false);
    move->MoveTo(destination);
    walking = StartRoutine(WalkToWaitPosition());
    return true;
}

void HeightMoveMechanic::StopWork(bool stopMove) {
    isWorkNow = false;
    waitPosition.reset();
    SetScreaming(false);
    walking.Stop();
    if (stopMove) move->Stop();
}

Routine HeightMoveMechanic::WalkToWaitPosition() {
    while (isWorkNow) {
        co_await Seconds(CheckPeriod);
        const Vec3 destination = GetWaitPosition(targetPosition);
        if (!move->IsMoveNow()) {
            // A unit that stands at its spot goes on waiting. One that was halted elsewhere is
            // sent off again.
            if (IsReachRoofPosition()) continue;
            SetScreaming(false);
            move->MoveTo(destination);
        } else if (!waitPosition) {
            StopWork(true);
        } else if (IsReachRoofPosition()) {
            // Arriving doesn't end the mover's order, so it is stopped by hand. From then on the
            // loop takes the branch for a unit that isn't moving.
            move->Stop();
            SetScreaming(true);
        }
    }
}

Vec3 HeightMoveMechanic::GetWaitPosition(Vec3 needPosition) {
    const Vec3 here = transform->Position();
    if (std::abs(needPosition.y - here.y) < LeastHeightDifference) {
        waitPosition.reset();
        return needPosition;
    }

    const std::optional<NavPath> path = Navigation::FindPath(here, needPosition);
    if (!path) {
        // With no path at all, the unit waits where it stands.
        waitPosition = here;
        return needPosition;
    }

    // For a target 10 units away, a path of 18 is walked, while one of 25 exceeds the limit of 20
    // and calls for a waiting spot. A spot already chosen is kept, so that it doesn't shift as the
    // unit approaches it.
    if (path->Length() <= LongestDetour * Distance(here, needPosition)) {
        waitPosition.reset();
    } else if (!waitPosition) {
        waitPosition = FindEdgeBefore(needPosition);
    }
    return waitPosition.value_or(needPosition);
}

// Casts a ray at the unit's own height towards the point level with the target. If no edge is in
// the way, that point itself is the spot. Otherwise the spot lies one unit short of the edge: an
// edge 6 units off gives a spot 5 units off. The result is empty if the mesh has no point within
// 0.1 of it, and then the mechanic isn't used.
std::optional<Vec3> HeightMoveMechanic::FindEdgeBefore(Vec3 needPosition) const {
    const Vec3 here = transform->Position();
    const Vec3 level{needPosition.x, here.y, needPosition.z};
    const std::optional<Vec3> edge = Navigation::CastRay(here, level);
    if (!edge) return level;
    return Navigation::NearestPoint(*edge + Normalized(here - *edge) * DistanceFromEdge, MeshTolerance);
}

bool HeightMoveMechanic::IsReachRoofPosition() const {
    return waitPosition && Distance(transform->Position(), *waitPosition) <= ArrivalDistance;
}

void HeightMoveMechanic::SetScreaming(bool screaming) {
    animatorHolder->SetBool("Scream", screaming);
}

}  // namespace brimhold
