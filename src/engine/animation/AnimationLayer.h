#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// One bit for each of a rig's parameters, so that a transition is tested in two operations.
using ParameterBits = uint64_t;
constexpr ParameterBits BitOf(size_t parameter) {
    return ParameterBits{1} << parameter;
}

struct AnimationTransition {
    int to = 0;
    /// The bools and triggers that must be set, and those that must not.
    ParameterBits when = 0;
    ParameterBits unless = 0;
    bool waitsForClipEnd = false;
    float fadeSeconds = 0;
};

struct AnimationState {
    std::string name;
    /// None lets the layers beneath show through.
    std::optional<int> clip;
    /// The clip plays at `rate` times the float parameter `speed`.
    float rate = 1;
    std::optional<int> speed;
    /// In order of priority, the layer's any-state transitions first.
    std::vector<AnimationTransition> transitions;
};

/// One state machine of a rig; it starts in its first state. A later layer takes over the bones that its clip moves.
struct AnimationLayer {
    std::vector<AnimationState> states;
};

}  // namespace engine
