/*
 * Joins an agent to the crowd while it is enabled, and asks for a new route only when a live
 * agent's destination really changes.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/navigation/NavWorld.h"

namespace engine {

ENGINE_REGISTER(NavAgent)

void NavAgent::SetDestination(Vec3 point) {
    if (!IsLive() || destination == point) return;
    destination = point;
    needsRoute = true;
}

void NavAgent::OnEnable() {
    NavWorld::Current().Agents().Add(*this);
}

void NavAgent::OnDisable() {
    NavWorld::Current().Agents().Remove(*this);
    destination.reset();
    isStopped = false;
    velocity = {};
}

}  // namespace engine
