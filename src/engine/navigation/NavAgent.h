#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Walks its object over the navigation mesh, around other agents, and turns it to its heading. Position and yaw may
/// be written from outside at any time. While disabled it leaves the transform alone, and disabling forgets the
/// destination and the stop.
class NavAgent : public Component {
public:
    float speed = 3.5f;
    float acceleration = 20;
    /// Degrees a second.
    float turnSpeed = 540;
    float radius = 0.35f;
    float stoppingDistance = 0;
    /// A standing agent is not shoved aside by those with a higher number.
    int avoidancePriority = 50;
    /// Stands still, but keeps its destination.
    bool isStopped = false;

    /// Walks there, or to the nearest reachable point. Ignored while the agent is disabled or inactive.
    void SetDestination(Vec3 point);
    /// Nothing once it has arrived.
    std::optional<Vec3> Destination() const { return destination; }
    /// How it really moved in the last frame; zero while it stands.
    Vec3 Velocity() const { return velocity; }

private:
    friend class Crowd;

    void OnEnable() override;
    void OnDisable() override;

    std::optional<Vec3> destination;
    bool needsRoute = false;
    Vec3 velocity;

    ENGINE_COMPONENT(NavAgent, Component,
                     (speed, acceleration, turnSpeed, radius, stoppingDistance, avoidancePriority, isStopped))
};

}  // namespace engine
