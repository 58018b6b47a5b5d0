#pragma once

#include "engine/base/Math.h"

namespace engine {

/// The finger on the screen, in canvas units.
struct Pointer {
    Vec2 position;
    Vec2 pressedAt;
    /// The way it went since the last event.
    Vec2 delta;
};

/// Lets a component hear touches on its rectangle and on whatever lies below its object without a listener of its own.
/// A tap is enter, down, up, click, exit. Up goes to whoever got down, and click only when the finger lifts over it.
class PointerListener {
public:
    /// One that does not listen is passed over, as if it were not there.
    virtual bool Listens() const { return true; }
    virtual void OnPointerEnter(const Pointer&) {}
    virtual void OnPointerDown(const Pointer&) {}
    virtual void OnPointerUp(const Pointer&) {}
    virtual void OnPointerClick(const Pointer&) {}
    virtual void OnPointerExit(const Pointer&) {}

protected:
    virtual ~PointerListener() = default;
};

/// Lets a component follow a finger that went down on or below its object. The nearest listener that takes the drag
/// gets it, and a press on any other object then ends without a click.
class DragListener {
public:
    virtual bool Listens() const { return true; }
    /// Asked once the finger has left the spot where it went down.
    virtual bool TakesDrag(const Pointer&) const { return true; }
    /// A finger went down and may begin to drag. Returning true uses the touch up, so that it presses nothing.
    virtual bool OnGrab() { return false; }
    virtual void OnDragBegin(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    virtual void OnDragEnd(const Pointer&) {}
    /// The mouse wheel turned over it. Returning false passes the turn upwards.
    virtual bool OnWheel(Vec2) { return false; }

protected:
    virtual ~DragListener() = default;
};

}  // namespace engine
