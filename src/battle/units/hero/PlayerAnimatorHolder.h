#pragma once

#include "battle/units/animation/AnimatorHolder.h"
#include "battle/units/hero/PlayerSkinSave.h"

namespace brimhold {

/// The hero's animator holder, which moves over to the model of whichever skin is worn.
class PlayerAnimatorHolder : public AnimatorHolder {
private:
    void OnCreate() override;
    void OnChangePlayerSkin(PlayerSkinType skinType);

    ENGINE_COMPONENT(PlayerAnimatorHolder, AnimatorHolder, ())
};

}  // namespace brimhold
