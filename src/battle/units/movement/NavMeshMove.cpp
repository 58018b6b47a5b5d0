/*
 * Carries out a mover's orders through a navigation agent. HeadFor gives the agent one
 * destination, and OnUpdate renews it every half second while a moving target is followed. Speed
 * changes go to the agent and the animator together, so that steps match pace.
 */
#include "battle/units/movement/NavMeshMove.h"

#include "battle/units/animation/AnimatorHolder.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"

namespace brimhold {
namespace {

constexpr float AimPeriod = 0.5f;

}  // namespace

ENGINE_REGISTER(NavMeshMove)

bool NavMeshMove::HasObstacleInLine(Vec3 first, Vec3 second) {
    return Navigation::CastRay(second, first).has_value();
}

// Looked up at first use, because the base class's OnCreate already needs it through
// OnSpeedChange. The object must have an agent.
NavAgent& NavMeshMove::Agent() {
    if (!agent) agent = object->Get<NavAgent>();
    return *agent;
}

void NavMeshMove::OnUpdate() {
    if (!isPositionUpdated) return;
    currentPositionCheckTime -= Time::Delta();
    if (currentPositionCheckTime > 0) return;
    currentPositionCheckTime = AimPeriod;

    // The followed object is gone. Stop also clears isPositionUpdated, which ends these checks.
    if (!target) {
        Stop();
        return;
    }
    Agent().isStopped = false;
    Agent().SetDestination(TargetPoint());
}

void NavMeshMove::HeadFor(Vec3 position) {
    EnableAgent();
    Agent().isStopped = false;
    Agent().SetDestination(position);
}

void NavMeshMove::Stop() {
    MoveBase::Stop();
    // The order is already cleared by now, even if the agent can't take a command.
    if (!Agent().IsLive()) return;
    // Replaces the old destination with the unit's own place.
    Agent().SetDestination(transform->Position());
    Agent().isStopped = true;
}

void NavMeshMove::OnSpeedChange() {
    const float speed = Speed();
    Agent().speed = speed;
    animatorHolder->SetMoveSpeed(speed);
}

void NavMeshMove::SetSpeedMulty(float speedMulty) {
    // Starts from the characteristic each time, so multipliers replace one another: at speed 4, a
    // multiplier of 0.5 gives 2, and a reset gives 4 again.
    const float speed = Speed() * speedMulty;
    Agent().speed = speed;
    animatorHolder->SetFloat(AnimatorHolder::MOVE_SPEED_NAME, speed);
}

void NavMeshMove::SetWalkAnimation(bool isWalk) {
    animatorHolder->SetBool("WalkMove", isWalk);
}

void NavMeshMove::EnableAgent() {
    Agent().SetEnabled(true);
}

void NavMeshMove::DisableAgent() {
    Agent().SetEnabled(false);
}

}  // namespace brimhold
