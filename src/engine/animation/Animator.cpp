/*
 * Ties a component to a shared rig and to a RigPlayer of its own, which is made on first use and
 * dropped when the rig changes. Calls by name are passed on to the player. Once a frame AdvanceAll
 * walks the per-run list, moves each live animator's player on and raises the clip events that it
 * passed.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/IndexByName.h"
#include "engine/animation/RigPlayer.h"
#include "engine/base/Faults.h"
#include "engine/base/PerRun.h"
#include "engine/content/ContentFiles.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

using Kind = AnimationParameter::Kind;

/// In the order they went live. Those switched off or destroyed leave after the next pass.
PerRun<std::vector<Ref<Animator>>> animators;

// Stands in for a missing rig: it has no layers or parameters, so a player on it finds nothing to
// do. Players keep a reference to their rig, so it has to outlive them.
const Rig NoRig;

}  // namespace

/// Reading the rig with the template makes a faulty one a load error, and spares every copy the look-up.
template <>
struct Content<const Rig*> : detail::CopiedByAssignment<const Rig*> {
    static void Read(const Rig*& rig, const ContentNode& name) {
        // Cleared first, so that an empty name takes back a value set before.
        rig = nullptr;
        if (name.IsEmpty()) return;
        ContentFiles::RequireAsset(name, Rig::Folder, ".yaml");
        rig = &Rig::Named(name.Text());
    }
};

ENGINE_REGISTER(Animator)

Animator::Animator() = default;
// Defined here because unique_ptr needs the complete RigPlayer to delete it, and the header only
// declares that class.
Animator::~Animator() = default;

std::string Animator::RigName() const {
    return rig ? rig->name : std::string();
}

void Animator::SetRig(std::string_view name) {
    rig = name.empty() ? nullptr : &Rig::Named(name);
    // The player refers to the old rig, so it must go; the next call that needs one builds it for
    // the new rig. Replaced clips are lost with it.
    player.reset();
    ++cuts;
}

void Animator::SetBool(std::string_view name, bool value) {
    Player().Set(name, Kind::Bool, value);
}

void Animator::SetFloat(std::string_view name, float value) {
    Player().Set(name, Kind::Float, value);
}

void Animator::SetTrigger(std::string_view name) {
    if (IsEnabled() && object->IsActive()) Player().Set(name, Kind::Trigger, 1);
}

void Animator::ResetTrigger(std::string_view name) {
    Player().Set(name, Kind::Trigger, 0);
}

bool Animator::Bool(std::string_view name) {
    return Player().Get(name, Kind::Bool) != 0;
}

float Animator::Float(std::string_view name) {
    return Player().Get(name, Kind::Float);
}

bool Animator::HasParameter(std::string_view name) const {
    return rig && IndexByName(rig->parameters, name);
}

std::span<const AnimationParameter> Animator::Parameters() const {
    return (rig ? *rig : NoRig).parameters;
}

std::string_view Animator::State(int layer) {
    return Player().State(layer);
}

void Animator::Play(std::string_view state) {
    if (Player().Play(state)) ++cuts;
}

bool Animator::ReplaceClip(std::string_view slot, std::string_view clip) {
    return Player().ReplaceClip(slot, clip);
}

std::span<const Mat4> Animator::Pose() {
    return Player().Pose();
}

void Animator::AdvanceAll(float seconds) {
    std::vector<const std::string*> events;
    // By index, because an event may bring more animators to life; those wait for the next pass.
    const size_t count = animators->size();
    for (size_t i = 0; i < count; ++i)
        if (Animator* animator = (*animators)[i].Get(); animator && animator->IsLive())
            animator->Advance(seconds, events);

    std::erase_if(*animators, [](const Ref<Animator>& animator) {
        if (animator) animator->listed = animator->IsLive();
        return !animator || !animator->listed;
    });
}

void Animator::OnEnable() {
    // An animator switched off and on again between two passes is still in the list, and must not
    // be advanced twice a frame.
    if (!std::exchange(listed, true)) animators->push_back(this);
}

void Animator::OnDisable() {
    if (player) player->Reset();
    ++cuts;
}

RigPlayer& Animator::Player() {
    if (!player) player = std::make_unique<RigPlayer>(rig ? *rig : NoRig);
    return *player;
}

void Animator::Advance(float seconds, std::vector<const std::string*>& events) {
    events.clear();
    Player().Advance(seconds, events);
    // The player has finished its step before any handler runs, so a handler may reset or replace
    // it. The names point into the rig, not the player, and stay good. If the first of three
    // events makes its handler call Play, `cuts` differs and the other two are not raised.
    const unsigned cutsBefore = cuts;
    for (const std::string* name : events) {
        Guarded([&] { OnClipEvent.Raise(*name); }, typeid(Animator));
        if (cuts != cutsBefore) return;
    }
}

}  // namespace engine
