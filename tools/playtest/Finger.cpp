/*
 * Plays touches by queuing pointer events and stepping the game after them, so the input passes
 * through the same frames as a player's. Taps by name look through the scene for matching objects,
 * take the first that a tap would land on and touch that point. Scrolling repeats drags on the
 * surrounding list until such a point exists.
 */
#include "playtest/Finger.h"

#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/pointer/TapTargets.h"
#include "playtest/Playtest.h"

namespace brimhold {
namespace {

using enum PointerEvent::Kind;

constexpr int DragFrames = 15;
// Bounds the scrolling when an object never comes within reach.
constexpr int MostScrollDrags = 30;
constexpr double RestSeconds = 0.2;

// One event per step, so a press and its release never share a frame.
void Send(Playtest& playtest, PointerEvent::Kind kind, Vec2 point) {
    Input::QueuePointer({.kind = kind, .position = point});
    playtest.Step();
}

// Matches whole parts of a path: "Close" fits "Frame/Close" but not "Frame/BigClose". Inactive
// objects are included, which lets `Tap` tell a hidden object from a missing one.
std::vector<Ref<SceneObject>> ObjectsNamed(std::string_view name) {
    const std::string ending = fmt::format("/{}", name);
    std::vector<Ref<SceneObject>> named;
    for (const Ref<Transform>& transform : Scenes::FindAll<Transform>(Include::Inactive)) {
        const Ref<SceneObject> object = transform->object;
        // The comparison with the object's own name comes first and spares building most paths.
        // The added slash lets a full path match as well.
        if (name.ends_with(object->name) && ('/' + object->Path()).ends_with(ending)) named.push_back(object);
    }
    return named;
}

Ref<SceneObject> ListedObject(std::string_view name) {
    for (const Ref<SceneObject>& object : ObjectsNamed(name))
        if (object->GetInParents<ScrollView>()) return object;
    return {};
}

[[noreturn]] void ThrowOutOfReach(std::string_view name) {
    throw std::runtime_error(fmt::format("'{}' is hidden, covered or switched off", name));
}

}  // namespace

void Finger::Tap(Vec2 point) {
    Send(playtest, Down, point);
    Send(playtest, Up, point);
}

void Finger::Tap(Ref<SceneObject> object) {
    const std::optional<Vec2> point = TapTargets::PointOn(object);
    if (!point) ThrowOutOfReach(object->Path());
    Tap(*point);
}

void Finger::Tap(std::string_view name) {
    if (const Ref<SceneObject> object = Reachable(name)) return Tap(object);
    // Only reached when nothing can be tapped; the two errors separate a wrong name from an object
    // out of reach.
    if (ObjectsNamed(name).empty()) throw std::runtime_error(fmt::format("there is no object named '{}'", name));
    ThrowOutOfReach(name);
}

void Finger::TapBoth(Vec2 first, Vec2 second) {
    for (const PointerEvent::Kind kind : {Down, Up}) {
        // Queued without a step. `Send` then adds the other finger and steps once, so both arrive
        // in the same frame.
        Input::QueuePointer({.kind = kind, .finger = 1, .position = first});
        Send(playtest, kind, second);
    }
}

Ref<SceneObject> Finger::Reachable(std::string_view name) {
    for (const Ref<SceneObject>& object : ObjectsNamed(name))
        if (TapTargets::PointOn(object)) return object;
    return {};
}

void Finger::Drag(Vec2 from, Vec2 to) {
    Send(playtest, Down, from);
    // Counts from 1 to `DragFrames`, so the last move lands exactly on `to`.
    for (int frame = 1; frame <= DragFrames; ++frame)
        Send(playtest, Move, Lerp(from, to, static_cast<float>(frame) / DragFrames));
    playtest.Wait(RestSeconds);
    Send(playtest, Up, to);
}

void Finger::ScrollTo(std::string_view name) {
    // Gives up silently after the last drag, so a caller learns of the failure only when it tries
    // to tap.
    for (int drags = 0; drags < MostScrollDrags && !Reachable(name); ++drags) {
        const Ref<SceneObject> object = ListedObject(name);
        if (!object) return;
        const Rect view = object->GetInParents<ScrollView>()->Viewport().WorldRect();
        const Vec2 middle = view.At({0.5f, 0.5f});
        // An object below the middle needs the content to move up, so the finger drags from the
        // middle to the top edge; otherwise to the bottom edge.
        Drag(middle, view.At({0.5f, object->transform->Position().y < middle.y ? 1 : 0}));
    }
}

}  // namespace brimhold
