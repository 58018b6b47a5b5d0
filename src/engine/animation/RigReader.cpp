/*
 * Builds a Rig from a parsed file and fails at the node whose name or value doesn't fit. Names
 * become indices as they are read, so the order counts: bones and parameters first, then clips,
 * which name bones, then layers, which name clips and parameters. Any-state transitions are copied
 * into the states, which leaves the player one list to test.
 */
#include "engine/animation/RigReader.h"

#include <limits>

#include <fmt/format.h>

#include "engine/animation/ClipReader.h"
#include "engine/animation/IndexByName.h"
#include "engine/content/Content.h"

namespace engine {
namespace {

using Kind = AnimationParameter::Kind;

// For a transition without a `fade`; writing 0 there makes a cut.
constexpr float DefaultFadeSeconds = 0.1f;

// A missing section reads as an empty one, so callers can loop without a test.
std::span<const ContentNode> EntriesOf(const ContentNode& map, std::string_view name) {
    const ContentNode* found = map.Find(name);
    return found ? found->Entries() : std::span<const ContentNode>();
}

// Does for lists what EntriesOf does for maps.
std::span<const ContentNode> ItemsOf(const ContentNode& map, std::string_view name) {
    const ContentNode* found = map.Find(name);
    return found ? found->Items() : std::span<const ContentNode>();
}

template <class T>
T ValueOr(const ContentNode& map, std::string_view name, T fallback) {
    const ContentNode* found = map.Find(name);
    return found ? found->As<T>() : fallback;
}

// The index stays right while the rig is being read, because these lists only grow at the end.
template <class T>
int Resolve(const std::vector<T>& items, const ContentNode& name, std::string_view what) {
    const std::optional<int> index = IndexByName(items, name.Text());
    if (!index) name.Fail(fmt::format("there is no {} '{}'", what, name.Text()));
    return *index;
}

Skeleton ReadSkeleton(std::span<const ContentNode> entries) {
    Skeleton skeleton;
    // Joints as the file gives them, in the object's space, while a bone keeps its position
    // relative to its parent. A parent at (0, 1, 0) and a child at (0, 1.5, 0) leave the child (0,
    // 0.5, 0).
    std::vector<Vec3> joints;
    for (const ContentNode& entry : entries) {
        entry.AllowOnly({"parent", "at"});
        joints.push_back(ValueOr(entry, "at", Vec3(0)));
        Bone bone{.name = entry.Key(), .position = joints.back()};
        if (const ContentNode* parent = entry.Find("parent")) {
            // Only bones already read are searched, so a parent comes before its children and no
            // bone can be its own ancestor.
            bone.parent = Resolve(skeleton.bones, *parent, "earlier bone");
            bone.position -= joints[*bone.parent];
        }
        skeleton.bones.push_back(std::move(bone));
    }
    return skeleton;
}

std::vector<AnimationParameter> ReadParameters(const ContentNode& file) {
    std::vector<AnimationParameter> parameters;
    const auto add = [&](const ContentNode& name, Kind kind, float initial) {
        if (IndexByName(parameters, name.Text())) name.Fail(fmt::format("'{}' is declared twice", name.Text()));
        // BitOf shifts a 64-bit value by the index, so 63 is the highest that works. Floats use up
        // places as well, since all kinds share one list.
        if (parameters.size() == std::numeric_limits<ParameterBits>::digits) name.Fail("too many parameters");
        parameters.push_back({name.Text(), kind, initial});
    };
    for (const ContentNode& name : ItemsOf(file, "bools")) add(name, Kind::Bool, 0);
    for (const ContentNode& name : ItemsOf(file, "triggers")) add(name, Kind::Trigger, 0);
    for (const ContentNode& entry : EntriesOf(file, "floats")) add(entry.KeyNode(), Kind::Float, entry.As<float>());
    return parameters;
}

ParameterBits ReadConditions(std::span<const ContentNode> names, const Rig& rig) {
    ParameterBits bits = 0;
    for (const ContentNode& name : names) {
        const int index = Resolve(rig.parameters, name, "parameter");
        // Set never raises the flag of a float, so a `when` on one could not be met and an
        // `unless` would have no effect.
        if (rig.parameters[index].kind == Kind::Float) name.Fail("a condition is a bool or a trigger");
        bits |= BitOf(index);
    }
    return bits;
}

AnimationTransition ReadTransition(const ContentNode& node, const AnimationLayer& layer, const Rig& rig) {
    node.AllowOnly({"to", "when", "unless", "atEnd", "fade"});
    return {.to = Resolve(layer.states, node.Require("to"), "state"),
            .when = ReadConditions(ItemsOf(node, "when"), rig),
            .unless = ReadConditions(ItemsOf(node, "unless"), rig),
            .waitsForClipEnd = ValueOr(node, "atEnd", false),
            .fadeSeconds = ValueOr(node, "fade", DefaultFadeSeconds)};
}

AnimationState ReadState(const ContentNode& entry, const Rig& rig) {
    entry.AllowOnly({"clip", "speed", "rate", "exits", "final"});
    AnimationState state{.name = entry.Key(), .rate = ValueOr(entry, "rate", 1.f)};
    if (const ContentNode* clip = entry.Find("clip")) state.clip = Resolve(rig.clips, *clip, "clip");
    if (const ContentNode* speed = entry.Find("speed")) {
        state.speed = Resolve(rig.parameters, *speed, "parameter");
        // The player reads the speed by index without looking at its kind, so the kind has to be
        // checked here.
        if (rig.parameters[*state.speed].kind != Kind::Float) speed->Fail("a speed is a float parameter");
    }
    return state;
}

/// An any-state transition that uses up no trigger would restart its own state on every frame.
bool WouldRepeat(const AnimationTransition& transition, int state, const Rig& rig) {
    // With a trigger in `when`, the state may restart itself: Advance clears the trigger after
    // use, so it happens once each time the trigger is set. A trigger in `unless` does not count,
    // as it is not used up.
    return transition.to == state && (transition.when & rig.TriggerBits()) == 0;
}

AnimationLayer ReadLayer(const ContentNode& node, const Rig& rig) {
    node.AllowOnly({"any", "states"});
    const std::span<const ContentNode> states = node.Require("states").Entries();
    // The player enters the first state of each layer without a check.
    if (states.empty()) node.Fail("a layer needs a state");

    AnimationLayer layer;
    // All states are read before any transition, so that one may lead to a state further down.
    for (const ContentNode& entry : states) layer.states.push_back(ReadState(entry, rig));
    for (int index = 0; index < std::ssize(states); ++index) {
        // A final state gets neither the any-state transitions nor exits of its own; only Play or
        // a reset leads out of it.
        if (ValueOr(states[index], "final", false)) continue;
        std::vector<AnimationTransition>& transitions = layer.states[index].transitions;
        for (const ContentNode& any : ItemsOf(node, "any"))
            if (const auto transition = ReadTransition(any, layer, rig); !WouldRepeat(transition, index, rig))
                transitions.push_back(transition);
        // Added after the any-state ones, so an exit is taken only when none of those is open.
        for (const ContentNode& exit : ItemsOf(states[index], "exits"))
            transitions.push_back(ReadTransition(exit, layer, rig));
    }
    return layer;
}

}  // namespace

Rig ReadRig(const ContentNode& file) {
    file.AllowOnly({"bones", "bools", "triggers", "floats", "layers", "clips"});
    Rig rig{.skeleton = ReadSkeleton(EntriesOf(file, "bones")), .parameters = ReadParameters(file)};
    for (const ContentNode& entry : EntriesOf(file, "clips")) rig.clips.push_back(ReadClip(entry, rig.skeleton));
    // The order of the entries matters: a later layer is blended over the earlier ones, and Play
    // searches them from the first.
    for (const ContentNode& entry : EntriesOf(file, "layers")) rig.layers.push_back(ReadLayer(entry, rig));
    return rig;
}

}  // namespace engine
