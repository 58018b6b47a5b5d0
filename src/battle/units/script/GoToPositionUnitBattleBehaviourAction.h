#pragma once

#include "battle/units/script/UnitBattleBehaviourAction.h"

namespace brimhold {

class MoveBase;

/// Walks the unit to a point or an object. It does not attack on the way.
class GoToPositionUnitBattleBehaviourAction : public UnitBattleBehaviourAction {
public:
    void DoAction() override;
    void StopAction() override { EndWalk(false); }
    /// A walk that the script did not wait for may still be going.
    void OnStopAllActions() override { EndWalk(false); }

private:
    Ref<Transform> GetTransform() const;
    void CheckPosition();
    void EndWalk(bool success);
    void SetActing(bool acting);

    // The goal: the object registered under the id if one is given, or else the transform, or else the position.
    std::string transformById;
    Ref<Transform> positionTransform;
    Vec3 position;
    /// Follows the object as it moves.
    bool transformCanUpdate = false;
    /// Ends up facing as the object does.
    bool rotateOnComplete = false;

    Ref<MoveBase> move;
    Ref<Transform> goal;
    bool isStarted = false;

    ENGINE_DERIVED_RECORD(GoToPositionUnitBattleBehaviourAction, UnitBattleBehaviourAction,
                          (transformById, positionTransform, position, transformCanUpdate, rotateOnComplete))
};

}  // namespace brimhold
