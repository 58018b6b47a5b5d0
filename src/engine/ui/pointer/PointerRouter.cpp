/*
 * Follows one finger from down to up and turns it into enter, exit, press, click and drag calls.
 * `Press` settles who is touched and pressed, `Follow` moves the hover until the finger strays far
 * enough, and `OfferDrag` may then hand the gesture to a drag listener. `Release` closes whatever
 * is still open.
 */
#include "engine/ui/pointer/PointerRouter.h"

#include "engine/base/Faults.h"
#include "engine/platform/Input.h"
#include "engine/ui/pointer/HitTest.h"
#include "engine/ui/pointer/Listeners.h"

namespace engine {
namespace {

template <class Listener>
void Tell(Ref<SceneObject> object, void (Listener::*callback)(const Pointer&), const Pointer& pointer) {
    if (!object) return;
    // A callback may add, switch off or destroy components, so walk a copy.
    for (const Ref<Component>& component : object->GetAll<Component>()) {
        Listener* const listener = component ? AsListening<Listener>(*component) : nullptr;
        if (listener) Guarded([&] { (listener->*callback)(pointer); }, typeid(*listener));
    }
}

/// The nearest object on or above `hit` with a drag listener for which `ask` returns true.
template <class Ask>
Ref<SceneObject> AskUpwards(Ref<SceneObject> hit, Ask ask) {
    // Asking stops at the first yes, so a listener that declines leaves the chance to those
    // further up.
    for (Ref<Transform> at = hit ? hit->transform : nullptr; at; at = at->Parent()) {
        for (const auto& component : at->object->Components()) {
            DragListener* const listener = AsListening<DragListener>(*component);
            if (listener && ask(*listener)) return at->object;
        }
    }
    return {};
}

}  // namespace

void PointerRouter::Handle(const PointerEvent& event) {
    using enum PointerEvent::Kind;
    if (!finger && event.kind == Down) {
        finger = event.finger;
        pointer = {event.position, event.position};
        return Press();
    }
    // With no finger down this also drops every event other than a new press.
    if (finger != event.finger) return;

    pointer.delta = event.position - std::exchange(pointer.position, event.position);
    // A lift that also moved is followed first, so the last stretch reaches the drag or the hover
    // before the release.
    if (event.kind != Cancel && pointer.delta != Vec2()) Follow();
    if (event.kind == Up || event.kind == Cancel) Release(event.kind == Up);
}

void PointerRouter::TurnWheel(Vec2 position, Vec2 notches) {
    AskUpwards(HitTest(position), [&](DragListener& listener) { return listener.OnWheel(notches); });
}

void PointerRouter::Press() {
    touched = HitTest(pointer.position);
    // A listener that grabs the finger swallows the press, so nothing gets a down or a click.
    // `touched` is kept, so a drag can still start.
    const Ref<SceneObject> grabbed = AskUpwards(touched, std::mem_fn(&DragListener::OnGrab));
    pressed = grabbed ? nullptr : PressReceiver(touched);
    Hover(pressed);
    Tell(pressed, &PointerListener::OnPointerDown, pointer);
}

void PointerRouter::Follow() {
    // The straight distance from the press counts: a move of (12, 16) is exactly 20 and still a
    // tap. While nobody takes the drag, it is offered again at each further move.
    if (!dragged && glm::distance(pointer.position, pointer.pressedAt) > DragThreshold) OfferDrag();
    if (dragged) {
        Tell(dragged, &DragListener::OnDrag, pointer);
    } else {
        Hover(PressReceiver(HitTest(pointer.position)));
    }
}

void PointerRouter::Release(bool lifted) {
    // Looked up before any callback runs, since callbacks may move or remove what lies under the
    // finger.
    const Ref<SceneObject> under = lifted ? PressReceiver(HitTest(pointer.position)) : nullptr;
    if (!lifted) Hover({});
    finger.reset();
    Tell(pressed, &PointerListener::OnPointerUp, pointer);
    // A cancel leaves `under` empty and so never clicks. A drag by another object has emptied
    // `pressed`, and `Tell` ignores an empty object.
    if (under == pressed) Tell(pressed, &PointerListener::OnPointerClick, pointer);
    Tell(std::exchange(dragged, {}), &DragListener::OnDragEnd, pointer);
    Hover({});
}

void PointerRouter::Hover(Ref<SceneObject> receiver) {
    if (receiver == hovered) return;
    Tell(std::exchange(hovered, receiver), &PointerListener::OnPointerExit, pointer);
    Tell(receiver, &PointerListener::OnPointerEnter, pointer);
}

void PointerRouter::OfferDrag() {
    // Asked from where the finger went down, not from where it is now.
    dragged = AskUpwards(touched, [&](DragListener& listener) { return listener.TakesDrag(pointer); });
    if (!dragged) return;
    if (dragged != pressed) {
        // Exit comes first, so that a listener that times presses itself sees this one end elsewhere.
        Hover({});
        Tell(std::exchange(pressed, {}), &PointerListener::OnPointerUp, pointer);
    }
    Tell(dragged, &DragListener::OnDragBegin, pointer);
}

}  // namespace engine
