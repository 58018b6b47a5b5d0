#pragma once

#include <optional>

#include "battle/units/combat/BattleUnitState.h"
#include "core/Prelude.h"

namespace brimhold {

class AnimatorHolder;
class BattleUnitBase;
class NavMeshMove;

/// Keeps a melee unit from taking a long way round to a target on other ground, such as a roof. The unit walks to the
/// edge of its own ground instead, and stands there screaming.
class HeightMoveMechanic : public Component {
public:
    /// True when the unit is to leave a target at that position to this mechanic rather than chase it.
    bool NeedUseHeightMechanic(Vec3 position);
    void StopWork(bool stopMove);

    /// Settles whether there is a spot to wait at, and returns where to walk.
    Vec3 GetWaitPosition(Vec3 needPosition);
    bool IsReachRoofPosition() const;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnUnitState(BattleUnitState state);
    Routine CheckTarget();
    Routine WalkToWaitPosition();
    std::optional<Vec3> FindEdgeBefore(Vec3 needPosition) const;
    void SetScreaming(bool screaming);

    Ref<NavMeshMove> move;
    Ref<BattleUnitBase> unit;
    Ref<AnimatorHolder> animatorHolder;

    bool isWorkNow = false;
    /// Where the target stood when the mechanic took over.
    Vec3 targetPosition;
    std::optional<Vec3> waitPosition;
    RoutineHandle checking;
    RoutineHandle walking;

    ENGINE_COMPONENT(HeightMoveMechanic, Component, (move, unit, animatorHolder))
};

}  // namespace brimhold
