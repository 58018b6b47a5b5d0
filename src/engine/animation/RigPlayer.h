#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/animation/Rig.h"

namespace engine {

/// One model's place in its rig's state machine: parameter values, the playing clips and, on demand, the pose.
class RigPlayer {
public:
    explicit RigPlayer(const Rig& rig);

    const Rig& rig;

    /// Back to the first states and the initial parameters. Replaced clips stay replaced.
    void Reset();
    void Set(std::string_view name, AnimationParameter::Kind kind, float value);
    float Get(std::string_view name, AnimationParameter::Kind kind) const;
    std::string_view State(int layer) const;
    bool Play(std::string_view state);
    bool ReplaceClip(std::string_view slot, std::string_view clip);

    /// Takes at most one transition on each layer, then moves the clips on and appends the events they pass.
    void Advance(float seconds, std::vector<const std::string*>& events);
    std::span<const Mat4> Pose();

private:
    struct Playback {
        const AnimationState* state = nullptr;
        const AnimationClip* clip = nullptr;
        float phase = 0;
        size_t nextEvent = 0;
        bool reachedEnd = false;

        BonePose Sample(size_t bone, const BonePose& beneath) const {
            return clip ? clip->Sample(bone, phase, beneath) : beneath;
        }
    };

    struct Layer {
        Playback current;
        /// Held still while `current` fades in over it.
        Playback previous;
        float fadeSeconds = 0;
        float fadeLeft = 0;
    };

    std::optional<int> Find(std::string_view name, AnimationParameter::Kind kind) const;
    const AnimationTransition* OpenTransition(const Playback& playback) const;
    void Enter(size_t layer, int state, float fadeSeconds);
    void MoveOn(Playback& playback, float seconds, std::vector<const std::string*>& events) const;

    ParameterBits flags = 0;
    ParameterBits triggerBits;
    std::vector<Layer> layers;
    /// By parameter; only the floats' entries count.
    std::vector<float> floats;
    /// For each clip of the rig, the clip that plays in its place.
    std::vector<int> clipInSlot;

    bool posed = false;
    std::vector<BonePose> bonePoses;
    std::vector<Mat4> matrices;
};

}  // namespace engine
