#pragma once

#include <optional>

#include "battle/units/combat/BattleUnitState.h"
#include "core/Prelude.h"

namespace brimhold {

class AfterBattleBehaviourBase;
class BattleUnitBase;
class NavMeshMove;

/// Lets an idle unit stroll to a random point nearby every now and then.
class UnitPatrolling : public Component {
public:
    float PatrollingRadius = 5;
    // The first of these three that is set is the centre of the patrol.
    bool PatrollingAroundUnit = false;
    Ref<Transform> PatroolingAroundTransform;
    Vec3 PatrollingAroundPoint;

    /// A random point within `radius` to which the way from `origin` is straight, if a few tries find one.
    static std::optional<Vec3> GetValidPatrolPoint(Vec3 origin, float radius);

    void StartPatrolling();
    /// Restores the pace, and leaves the mover to whoever takes it over.
    void StopPatrolling();
    void SetWalkSpeedMulti(float value) { walkSpeedMulti = value; }

private:
    void OnCreate() override;
    void OnSetState(BattleUnitState state);
    Routine Patrol();
    bool MoveToRandomPosition();
    Routine StopOnArrival(Vec3 destination);
    Vec3 Centre() const;
    void RestorePace();

    Ref<BattleUnitBase> unitBase;
    Ref<AfterBattleBehaviourBase> afterBattleBehaviour;
    Ref<NavMeshMove> move;

    float walkSpeedMulti = 0.2f;
    RoutineHandle patrol;
    RoutineHandle arrivalCheck;

    ENGINE_COMPONENT(UnitPatrolling, Component,
                     (PatrollingAroundUnit, PatroolingAroundTransform, PatrollingAroundPoint, unitBase,
                      afterBattleBehaviour, move))
};

}  // namespace brimhold
