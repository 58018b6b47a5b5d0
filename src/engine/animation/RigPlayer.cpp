/*
 * Runs the state machine of one model. Set changes flags and floats; Advance tests each layer's
 * transitions against them, enters new states and moves the clips on, gathering events. Pose
 * blends the layers in order, each over the result of those before, and keeps the matrices until a
 * step or a new state makes them stale.
 */
#include "engine/animation/RigPlayer.h"

#include <algorithm>
#include <numeric>

#include "engine/animation/IndexByName.h"

namespace engine {
namespace {

using Kind = AnimationParameter::Kind;

/// Keeps an absurd speed parameter from hanging the frame.
constexpr float MostLoopsInAFrame = 100;

}  // namespace

RigPlayer::RigPlayer(const Rig& rig)
    : rig(rig),
      triggerBits(rig.TriggerBits()),
      layers(rig.layers.size()),
      floats(rig.parameters.size()),
      clipInSlot(rig.clips.size()) {
    // Each slot starts with its own clip. This has to come before Reset, which enters states and
    // so reads the slots.
    std::iota(clipInSlot.begin(), clipInSlot.end(), 0);
    Reset();
}

void RigPlayer::Reset() {
    flags = 0;
    std::ranges::transform(rig.parameters, floats.begin(), &AnimationParameter::initial);
    for (size_t layer = 0; layer < layers.size(); ++layer) Enter(layer, 0, 0);
}

std::optional<int> RigPlayer::Find(std::string_view name, Kind kind) const {
    const auto index = IndexByName(rig.parameters, name);
    // A parameter of another kind counts as missing, so a float can't be set as a bool.
    return index && rig.parameters[*index].kind == kind ? index : std::nullopt;
}

void RigPlayer::Set(std::string_view name, Kind kind, float value) {
    const auto index = Find(name, kind);
    if (!index) return;
    if (kind == Kind::Float)
        floats[*index] = value;
    else
        flags = value != 0 ? flags | BitOf(*index) : flags & ~BitOf(*index);
}

float RigPlayer::Get(std::string_view name, Kind kind) const {
    const auto index = Find(name, kind);
    if (!index) return 0;
    return kind == Kind::Float ? floats[*index] : (flags & BitOf(*index)) != 0;
}

std::string_view RigPlayer::State(int layer) const {
    if (layer < 0 || layer >= std::ssize(layers)) return {};
    return layers[layer].current.state->name;
}

bool RigPlayer::Play(std::string_view state) {
    for (size_t layer = 0; layer < layers.size(); ++layer) {
        if (const auto index = IndexByName(rig.layers[layer].states, state)) {
            Enter(layer, *index, 0);
            return true;
        }
    }
    return false;
}

bool RigPlayer::ReplaceClip(std::string_view slot, std::string_view clip) {
    const auto slotIndex = IndexByName(rig.clips, slot);
    const auto clipIndex = IndexByName(rig.clips, clip);
    if (!slotIndex || !clipIndex) return false;
    // Takes effect when a state is next entered; a clip that is playing goes on. Slots are not
    // chained: with A replaced by B and B by C, A still plays B.
    clipInSlot[*slotIndex] = *clipIndex;
    return true;
}

void RigPlayer::Advance(float seconds, std::vector<const std::string*>& events) {
    // Triggers are cleared only after the last layer, so that one trigger can move them all.
    ParameterBits used = 0;
    for (size_t i = 0; i < layers.size(); ++i) {
        Layer& layer = layers[i];
        // Tested before the clip moves, so an end reached in this frame opens a transition in the
        // next.
        if (const AnimationTransition* transition = OpenTransition(layer.current)) {
            used |= transition->when;
            Enter(i, transition->to, transition->fadeSeconds);
        }
        layer.fadeLeft = std::max(layer.fadeLeft - seconds, 0.f);
        MoveOn(layer.current, seconds, events);
    }
    // Bools stay as they are, and so does a trigger that no transition used.
    flags &= ~(used & triggerBits);
    if (seconds > 0) posed = false;
}

// The first open transition wins. With flags 4, a `when` of 5 fails because only one of its two
// bits is set; empty masks pass.
const AnimationTransition* RigPlayer::OpenTransition(const Playback& playback) const {
    for (const AnimationTransition& transition : playback.state->transitions)
        if ((flags & transition.when) == transition.when && (flags & transition.unless) == 0 &&
            (playback.reachedEnd || !transition.waitsForClipEnd))
            return &transition;
    return nullptr;
}

void RigPlayer::Enter(size_t layerIndex, int stateIndex, float fadeSeconds) {
    Layer& layer = layers[layerIndex];
    const AnimationState& state = rig.layers[layerIndex].states[stateIndex];
    const AnimationClip* clip = state.clip ? &rig.clips[clipInSlot[*state.clip]] : nullptr;
    // When a fade is cut short, the next one starts from whichever side showed more.
    if (layer.fadeLeft <= layer.fadeSeconds / 2) layer.previous = layer.current;
    // A state without a clip counts as ended from the start, so transitions that wait for the end
    // can leave it at once.
    layer.current = {.state = &state, .clip = clip, .reachedEnd = !clip};
    layer.fadeSeconds = layer.fadeLeft = fadeSeconds;
    posed = false;
}

void RigPlayer::MoveOn(Playback& playback, float seconds, std::vector<const std::string*>& events) const {
    if (!playback.clip) return;
    const AnimationClip& clip = *playback.clip;
    const AnimationState& state = *playback.state;
    // A frame of 0.02 seconds at rate 1 and speed 2 moves a clip of 0.5 seconds on by 0.08.
    const float step = seconds * state.rate * (state.speed ? floats[*state.speed] : 1) / clip.seconds;
    // Zero, negative and NaN steps all leave the clip where it is.
    if (!(step > 0)) return;

    playback.phase += std::min(step, MostLoopsInAFrame);
    // Each turn handles one loop. From phase 0.9 a step of 0.3 reaches 1.2: the events up to the
    // end are sent, the phase drops to 0.2, and the next loop's events up to there follow.
    while (true) {
        while (playback.nextEvent < clip.events.size() && clip.events[playback.nextEvent].phase <= playback.phase)
            events.push_back(&clip.events[playback.nextEvent++].name);
        if (playback.phase < 1) return;
        // Set for looping clips too and kept until the next Enter, so a transition that waits for
        // the end opens after the first loop.
        playback.reachedEnd = true;
        if (!clip.loops) break;
        playback.phase -= 1;
        playback.nextEvent = 0;
    }
    // Held on the last pose. `nextEvent` is past all events by now, so none is sent again.
    playback.phase = 1;
}

std::span<const Mat4> RigPlayer::Pose() {
    if (posed) return matrices;
    bonePoses.assign(rig.skeleton.bones.size(), {});
    for (const Layer& layer : layers) {
        // The share of the previous clip, from 1 down to 0; with half the fade left it is 0.5. The
        // test on `fadeLeft` keeps a fade of no length out of smoothstep.
        const float faded = layer.fadeLeft > 0 ? glm::smoothstep(0.f, layer.fadeSeconds, layer.fadeLeft) : 0;
        // A state without a clip still has work to do while the one before it fades out.
        if (!layer.current.clip && faded == 0) continue;
        for (size_t bone = 0; bone < bonePoses.size(); ++bone) {
            // Both sides are sampled over the layers beneath, so a bone that only one of them
            // moves fades to or from the pose below.
            const BonePose pose = layer.current.Sample(bone, bonePoses[bone]);
            bonePoses[bone] = faded > 0 ? pose.Towards(layer.previous.Sample(bone, bonePoses[bone]), faded) : pose;
        }
    }
    rig.skeleton.Resolve(bonePoses, matrices);
    posed = true;
    return matrices;
}

}  // namespace engine
