#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationLayer.h"
#include "engine/animation/AnimationParameter.h"
#include "engine/animation/Skeleton.h"

namespace engine {

/// Everything that the models of one build share: bones, clips, parameters and the layers of the state machine.
/// Rigs are read from assets/Rigs; docs/animation.md describes the format.
struct Rig {
    static constexpr std::string_view Folder = "Rigs";

    std::string name;
    Skeleton skeleton;
    std::vector<AnimationClip> clips;
    std::vector<AnimationParameter> parameters;
    std::vector<AnimationLayer> layers;

    ParameterBits TriggerBits() const;

    /// The rig of assets/Rigs/`name`.yaml, read on first use and kept for the run. Throws when it is absent or faulty.
    static const Rig& Named(std::string_view name);
};

}  // namespace engine
