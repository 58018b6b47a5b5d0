/*
 * Sends a unit back to its stored pose after a fight, and separately watches how far it strays.
 * StartWork orders the walk, OnUpdate keeps it going until the unit is near, and StopWork ends it
 * and raises OnEndWork. The leash is a callback checked on the second tick, and StopWork drops it
 * even when no walk is under way.
 */
#include "battle/units/movement/AfterBattleBehaviourGoToStartPosition.h"

#include "battle/units/movement/MoveBase.h"
#include "core/FrameUpdateEvent.h"
#include "engine/tween/Tweens.h"

namespace brimhold {
namespace {

constexpr float ArrivalDistance = 1;
constexpr float SettleTime = 1;

}  // namespace

ENGINE_REGISTER(AfterBattleBehaviourGoToStartPosition)

void AfterBattleBehaviourGoToStartPosition::OnCreate() {
    move = object->Get<MoveBase>();
    UpdateStartPosition();
}

void AfterBattleBehaviourGoToStartPosition::OnUpdate() {
    if (!isWork || !move) return;
    // Renews the order if something else has stopped the mover on the way.
    if (!move->IsMoveNow()) move->MoveTo(startPosition);
    if (Distance(transform->Position(), startPosition) > ArrivalDistance) return;

    // Ends the walk before the tweens begin, so that the mover doesn't pull against them. They
    // cover the last unit of distance and restore the rotation within a second.
    StopWork();
    Tweens::Rotate(transform, startRotation, SettleTime);
    Tweens::Move(transform, startPosition, SettleTime);
}

void AfterBattleBehaviourGoToStartPosition::UpdateStartPosition() {
    startPosition = transform->Position();
    startRotation = transform->Euler();
}

bool AfterBattleBehaviourGoToStartPosition::IsFarAwayFromStartPosition() const {
    return Distance(transform->Position(), startPosition) > maxDistanceFromStartPosition;
}

void AfterBattleBehaviourGoToStartPosition::StartWork() {
    if (!move || isWork) return;
    move->MoveTo(startPosition);
    isWork = true;
    OnStartWork.Raise();
}

void AfterBattleBehaviourGoToStartPosition::StopWork() {
    ReleaseLeash();
    if (!move || !isWork) return;
    isWork = false;
    move->Stop();
    OnEndWork.Raise();
}

void AfterBattleBehaviourGoToStartPosition::StartCheckDistanceFromStartPoint(std::function<void()> onTooFar) {
    onMaxDistanceDestination = std::move(onTooFar);
    // A second call replaces the callback but doesn't subscribe twice.
    FrameUpdateEvent::OnSecondTick.AddUnique(this, &AfterBattleBehaviourGoToStartPosition::CheckLeash);
}

void AfterBattleBehaviourGoToStartPosition::CheckLeash() {
    if (!onMaxDistanceDestination || !IsFarAwayFromStartPosition()) return;
    // Copied because ReleaseLeash clears the member. Releasing before the call lets the callback
    // put on a new leash that stays.
    const std::function<void()> onTooFar = onMaxDistanceDestination;
    ReleaseLeash();
    onTooFar();
}

void AfterBattleBehaviourGoToStartPosition::ReleaseLeash() {
    onMaxDistanceDestination = nullptr;
    FrameUpdateEvent::OnSecondTick.Remove(this, &AfterBattleBehaviourGoToStartPosition::CheckLeash);
}

}  // namespace brimhold
