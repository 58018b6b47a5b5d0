/*
 * Moves a unit along an arc from where it stands to a landing point, one step a frame, and
 * completes the action on arrival.
 */
#include "battle/spells/actions/JumpActionBase.h"

#include "battle/units/animation/AnimatorHolder.h"
#include "battle/units/movement/Arc.h"
#include "battle/units/movement/MoveBase.h"
#include "battle/units/vitals/Health.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"

namespace brimhold {

namespace {

constexpr float JumpHeight = 1;

}  // namespace

void JumpActionBase::JumpTo(Vec3 landingPoint) {
    initialPosition = transform->Position();
    targetPosition = landingPoint;
    agent = object->Get<NavAgent>();
    // With the agent on, navigation would compete with the positions set in `OnUpdate`.
    if (agent) agent->SetEnabled(false);
    if (sourceHealth->move) sourceHealth->move->Stop();
    object->Get<AnimatorHolder>()->SetTrigger("JumpAttack");
}

void JumpActionBase::OnUpdate() {
    // The speed counts twice: it hastens the clock and shortens the jump.
    jumpTimer += Time::Delta() * actionSpeed;
    // At speed 2 the jump takes a quarter of a second: the timer reaches 0.5, and 0.5 * 2 is 1. At
    // speed 1 it takes a whole second.
    const float progress = Clamp01(jumpTimer * actionSpeed);
    transform->SetPosition(PointOnArc(initialPosition, targetPosition, JumpHeight, progress));
    if (progress == 1) Complete();
}

void JumpActionBase::End() {
    // A dead unit stays where it fell, with its agent off.
    if (!agent || sourceHealth->IsDeath()) return;
    if (!CanWalk(transform->Position(), initialPosition)) transform->SetPosition(initialPosition);
    agent->SetEnabled(true);
}

bool JumpActionBase::CanWalk(Vec3 from, Vec3 to) {
    const std::optional<NavPath> path = Navigation::FindPath(from, to);
    return path && path->complete;
}

}  // namespace brimhold
