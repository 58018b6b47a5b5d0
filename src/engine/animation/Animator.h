#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationParameter.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

struct Rig;
class RigPlayer;

/// Plays a rig's state machine for the model on its object. Each frame it only moves its clips' clocks and sends their
/// events; bones are posed when somebody asks. Disabling it resets its states, parameters and triggers.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    /// The events of the playing clips, by name.
    Event<const std::string&> OnClipEvent;

    /// Content names a file in assets/Rigs. Null without one, and the animator then does nothing.
    const Rig* CurrentRig() const { return rig; }
    std::string RigName() const;
    /// Starts afresh on another rig, or with an empty name on none.
    void SetRig(std::string_view name);

    /// A name that the rig lacks, or has as another kind of parameter, is ignored and reads as false or 0.
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    /// Ignored while the animator is switched off, so that nothing is left over for a pooled unit's next life.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool Bool(std::string_view name);
    float Float(std::string_view name);
    bool HasParameter(std::string_view name) const;
    std::span<const AnimationParameter> Parameters() const;

    /// The state that `layer` is in or is fading into; empty for a layer that the rig lacks.
    std::string_view State(int layer = 0);
    /// Cuts to the beginning of `state` on the first layer that has it.
    void Play(std::string_view state);
    /// From now on the states authored with the clip `slot` play `clip`, another clip of the rig. False if it lacks
    /// either.
    bool ReplaceClip(std::string_view slot, std::string_view clip);

    /// Each bone's space as seen from the object's, in the order of the rig's skeleton.
    std::span<const Mat4> Pose();

    /// The frame's animation pass.
    static void AdvanceAll(float seconds);

private:
    void OnEnable() override;
    void OnDisable() override;
    RigPlayer& Player();
    void Advance(float seconds, std::vector<const std::string*>& events);

    const Rig* rig = nullptr;
    std::unique_ptr<RigPlayer> player;
    /// Whether the animation pass knows of this animator.
    bool listed = false;
    /// Counts resets and cuts: after one, the events of the clips played so far are void.
    unsigned cuts = 0;

    ENGINE_COMPONENT(Animator, Component, (rig))
};

}  // namespace engine
