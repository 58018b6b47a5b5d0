/*
 * Listens for a change of skin and passes the animator and the events handler found under the new
 * skin's item on to the base class.
 */
#include "battle/units/hero/PlayerAnimatorHolder.h"

#include "battle/units/animation/AnimationEventsHandler.h"
#include "battle/units/hero/PlayerSkin.h"
#include "battle/units/hero/PlayerSkinItem.h"
#include "engine/animation/Animator.h"

namespace brimhold {

ENGINE_REGISTER(PlayerAnimatorHolder)

void PlayerAnimatorHolder::OnCreate() {
    AnimatorHolder::OnCreate();
    PlayerSkin::OnChangePlayerSkin.Add(this, &PlayerAnimatorHolder::OnChangePlayerSkin);
}

void PlayerAnimatorHolder::OnChangePlayerSkin(PlayerSkinType skinType) {
    // The parameters are reset before the handover, while the holder is still on the old animator.
    ResetAnimatorParameters();
    const auto next = PlayerSkin::Instance()->GetPlayerSkin(skinType)->object->GetInChildren<engine::Animator>();
    // A skin without an animator leaves the holder on the one it had.
    if (next) UpdateAnimator(next, next->object->Get<AnimationEventsHandler>());
}

}  // namespace brimhold
