/*
 * Block and UnBlock work as a pair around a time when something else moves the hero. The first
 * halts movement and takes away the agent and the health bar; the second clears what is left of
 * the foreign motion before it brings them back.
 */
#include "battle/units/hero/PlayerBlockControl.h"

#include "battle/units/bars/HealthBarColor.h"
#include "battle/units/movement/MoveBase.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Operation.h"
#include "engine/tween/Tweens.h"

namespace brimhold {
namespace {

void Reset(Component& component) {
    // Switching off and on takes a component through both changes, and leaves it enabled even if
    // it was off before.
    component.SetEnabled(false);
    component.SetEnabled(true);
}

}  // namespace

ENGINE_REGISTER(PlayerBlockControl)
ENGINE_OPERATIONS(PlayerBlockControl, Block, UnBlock)

void PlayerBlockControl::Block() {
    move->Stop();
    agent->SetEnabled(false);
    healthBar->object->SetActive(false);
}

void PlayerBlockControl::UnBlock() {
    // Tweens still moving the hero must end before the agent is back in charge of his position.
    Tweens::Kill(transform);
    move->Stop();
    agent->isStopped = true;
    Reset(*agent);
    healthBar->object->SetActive(true);
    Reset(*animator);
    animator->Play("Idle");
}

}  // namespace brimhold
