/*
 * Sends the unit's mover to the goal and then polls the distance every half second until it has
 * arrived. DoAction takes the unit into its action state through SetActing, and EndWalk takes it
 * out again, whether the walk arrived or was cut short. isStarted is true between the two, which
 * keeps a walk from being started twice or ended twice.
 */
#include "battle/units/script/GoToPositionUnitBattleBehaviourAction.h"

#include "battle/units/animation/AnimatorHolder.h"
#include "battle/units/combat/BattleUnitBase.h"
#include "battle/units/movement/MoveBase.h"
#include "battle/units/script/UnitBattleBehaviour.h"
#include "core/FrameUpdateEvent.h"
#include "data/objects/ObjectRegistry.h"

namespace brimhold {
namespace {

constexpr float ArrivalDistance = 1;

}  // namespace

ENGINE_REGISTER(GoToPositionUnitBattleBehaviourAction)

void GoToPositionUnitBattleBehaviourAction::DoAction() {
    if (isStarted) {
        Log::Error("Something wrong");
        return;
    }
    move = unitBattleBehaviour->object->Get<MoveBase>();
    // Tested before SetActing, which itself tells the unit that an action animation has begun.
    if (!move || unitBattleBehaviour->battleUnit->IsActionAnimationNow()) {
        Log::Error("{}", move ? "Something wrong" : "Move is null");
        Report(false);
        return;
    }

    SetActing(true);
    goal = GetTransform();
    if (goal) {
        move->MoveTo(goal, transformCanUpdate);
    } else {
        move->MoveTo(position);
    }
    FrameUpdateEvent::OnHalfSecondTick.AddUnique(this, &GoToPositionUnitBattleBehaviourAction::CheckPosition);
}

Ref<Transform> GoToPositionUnitBattleBehaviourAction::GetTransform() const {
    if (transformById.empty()) return positionTransform;
    const auto registered = ObjectRegistry::GetObject<Ref<SceneObject>>(transformById);
    // An id that is not registered yields null, and DoAction then walks to the fixed position.
    return registered ? (*registered)->transform : nullptr;
}

void GoToPositionUnitBattleBehaviourAction::CheckPosition() {
    if (Distance(move->transform->Position(), goal ? goal->Position() : position) < ArrivalDistance) EndWalk(true);
}

void GoToPositionUnitBattleBehaviourAction::EndWalk(bool success) {
    // Both stop calls may reach a walk that has already ended; without this check it would report
    // again.
    if (!isStarted) return;
    FrameUpdateEvent::OnHalfSecondTick.Remove(this, &GoToPositionUnitBattleBehaviourAction::CheckPosition);
    move->Stop();
    // Takes over only the yaw of the goal, so a tilted object does not tilt the unit.
    if (rotateOnComplete && success && goal) move->transform->SetRotation(FromYaw(goal->Euler().y));
    // Must precede the report, which can start the next action at once: another walk would fail if
    // the unit still counted as acting.
    SetActing(false);
    Report(success);
}

void GoToPositionUnitBattleBehaviourAction::SetActing(bool acting) {
    isStarted = acting;
    unitBattleBehaviour->object->Get<AnimatorHolder>()->SetBool("IsAction", acting);
    if (acting) {
        unitBattleBehaviour->battleUnit->OnStartActionAnimation();
    } else {
        unitBattleBehaviour->battleUnit->OnStopActionAnimation();
    }
}

}  // namespace brimhold
