#pragma once

#include <string>

namespace engine {

/// A named input of a rig's state machine.
struct AnimationParameter {
    enum class Kind {
        Bool,
        Float,
        Trigger,  ///< Stays set until a transition uses it.
    };

    std::string name;
    Kind kind = Kind::Bool;
    float initial = 0;
};

}  // namespace engine
