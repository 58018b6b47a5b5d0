/*
 * Lets an idle unit stroll between random points, and stops the patrol in any other state. Patrol
 * is the loop that decides when to go, MoveToRandomPosition picks a point and gives the order, and
 * StopOnArrival ends each walk, since the mover doesn't do so itself. The walking animation and
 * the reduced or raised speed last from the order until RestorePace.
 */
#include "battle/units/movement/UnitPatrolling.h"

#include "battle/units/combat/BattleUnitBase.h"
#include "battle/units/movement/AfterBattleBehaviourBase.h"
#include "battle/units/movement/NavMeshMove.h"
#include "engine/navigation/Navigation.h"

namespace brimhold {
namespace {

constexpr float MinPatrollingDelay = 7;
constexpr float MaxPatrollingDelay = 15;
constexpr int PointAttempts = 5;
constexpr float ArrivalCheckPeriod = 0.5f;
constexpr float SquaredArrivalDistance = 0.5f;

}  // namespace

ENGINE_REGISTER(UnitPatrolling)

std::optional<Vec3> UnitPatrolling::GetValidPatrolPoint(Vec3 origin, float radius) {
    for (int attempt = 0; attempt < PointAttempts; ++attempt) {
        const std::optional<Vec3> point =
            Navigation::NearestPoint(origin + Random::InsideUnitSphere() * radius, radius);
        if (!point) continue;
        const std::optional<NavPath> path = Navigation::FindPath(origin, *point);
        // Two corners are just the start and the end, so only points reachable in a straight line
        // pass. After five failures the result is empty.
        if (path && path->complete && path->corners.size() <= 2) return point;
    }
    return std::nullopt;
}

void UnitPatrolling::OnCreate() {
    unitBase->OnSetState.Add(this, &UnitPatrolling::OnSetState);
}

void UnitPatrolling::OnSetState(BattleUnitState state) {
    if (state == BattleUnitState::Idle) {
        StartPatrolling();
    } else {
        StopPatrolling();
    }
}

void UnitPatrolling::StartPatrolling() {
    // Replaces a running loop, so that a unit never has two.
    patrol.Stop();
    patrol = StartRoutine(Patrol());
}

void UnitPatrolling::StopPatrolling() {
    RestorePace();
    patrol.Stop();
}

Routine UnitPatrolling::Patrol() {
    do {
        // Yields between attempts, as a loop that kept failing would otherwise never give control
        // back. The first walk thus begins as soon as one is possible; later ones are tried 7 to
        // 15 s apart, and a failed try waits for the next turn.
        co_await Seconds(0);
    } while (!MoveToRandomPosition());

    while (true) {
        co_await Seconds(Random::Range(MinPatrollingDelay, MaxPatrollingDelay));
        MoveToRandomPosition();
    }
}

bool UnitPatrolling::MoveToRandomPosition() {
    // Neither a walk under way nor the return from a fight is interrupted.
    if (move->IsMoveNow() || (afterBattleBehaviour && afterBattleBehaviour->IsWork())) return false;
    const std::optional<Vec3> point = GetValidPatrolPoint(Centre(), PatrollingRadius);
    if (!point) return false;

    move->SetWalkAnimation(true);
    move->SetSpeedMulty(walkSpeedMulti);
    move->MoveTo(*point);
    // The former check knows only the old destination, so it is replaced along with the order.
    arrivalCheck.Stop();
    arrivalCheck = StartRoutine(StopOnArrival(*point));
    return true;
}

Routine UnitPatrolling::StopOnArrival(Vec3 destination) {
    while (move->IsMoveNow()) {
        co_await Seconds(ArrivalCheckPeriod);
        // The limit is squared too: 0.5 means about 0.7 units.
        if (SquaredDistance(transform->Position(), destination) > SquaredArrivalDistance) continue;
        // Also ends this loop, as the mover no longer counts as moving.
        move->Stop();
        RestorePace();
    }
}

Vec3 UnitPatrolling::Centre() const {
    // The unit itself comes first, then the transform, then the fixed point. Around itself, the
    // unit roams freely, since the centre moves along with it.
    if (PatrollingAroundUnit) return transform->Position();
    return PatroolingAroundTransform ? PatroolingAroundTransform->Position() : PatrollingAroundPoint;
}

void UnitPatrolling::RestorePace() {
    move->SetWalkAnimation(false);
    move->ResetSpeedMulty();
}

}  // namespace brimhold
