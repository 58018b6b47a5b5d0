#pragma once

#include "battle/units/movement/MoveBase.h"

namespace engine {
class NavAgent;
}

namespace brimhold {

/// The mover of ordinary units: it finds its way over the navigation mesh with the agent beside it.
class NavMeshMove : public MoveBase {
public:
    /// Whether an edge of the mesh lies between the two points.
    static bool HasObstacleInLine(Vec3 first, Vec3 second);

    void Stop() override;
    void SetSpeedMulty(float speedMulty) override;
    /// The stroll of a patrol in place of the march.
    void SetWalkAnimation(bool isWalk);

    // Every order enables the agent too.
    void EnableAgent();
    void DisableAgent();

private:
    void OnUpdate() override;
    void HeadFor(Vec3 position) override;
    void OnSpeedChange() override;
    NavAgent& Agent();

    Ref<NavAgent> agent;
    float currentPositionCheckTime = 0;

    ENGINE_COMPONENT(NavMeshMove, MoveBase, ())
};

}  // namespace brimhold
