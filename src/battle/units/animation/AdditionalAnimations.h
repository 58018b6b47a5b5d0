#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace engine {
class Animator;
}

namespace brimhold {

/// Clips that a unit can play in a slot of its rig, in place of the clip that the slot was authored with.
class AdditionalAnimations {
public:
    /// Only the first call counts.
    void Initialization(Ref<Animator> modelAnimator);

    /// Puts the clip listed under `animationName` into the slot. False when there is none.
    bool ReplaceAnimation(std::string_view slot, std::string_view animationName);
    /// Puts any clip of the rig into the slot.
    bool ReplaceClip(std::string_view slot, std::string_view clip);

private:
    /// From the name that a spell asks for to a clip of the rig.
    OrderedMap<std::string, std::string> animations;

    Ref<Animator> animator;
    bool initialized = false;

    ENGINE_RECORD(AdditionalAnimations, (animations))
};

}  // namespace brimhold
