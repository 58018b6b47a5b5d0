/*
 * Looks a requested name up in the unit's own list and swaps the clip found there into a slot;
 * without an animator each replacement returns false.
 */
#include "battle/units/animation/AdditionalAnimations.h"

#include "engine/animation/Animator.h"

namespace brimhold {

void AdditionalAnimations::Initialization(Ref<Animator> modelAnimator) {
    if (!std::exchange(initialized, true)) animator = modelAnimator;
}

bool AdditionalAnimations::ReplaceAnimation(std::string_view slot, std::string_view animationName) {
    const std::string* clip = animations.Find(animationName);
    return clip && ReplaceClip(slot, *clip);
}

bool AdditionalAnimations::ReplaceClip(std::string_view slot, std::string_view clip) {
    return animator && animator->ReplaceClip(slot, clip);
}

}  // namespace brimhold
