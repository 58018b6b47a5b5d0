#include "playtest/Finger.h"

#include "engine/platform/Input.h"
#include "playtest/Playtest.h"

namespace brimhold {
namespace {

using enum PointerEvent::Kind;

constexpr int DragFrames = 15;
constexpr double RestSeconds = 0.2;

void Send(Playtest& playtest, PointerEvent::Kind kind, Vec2 point) {
    Input::QueuePointer({.kind = kind, .position = point});
    playtest.Step();
}

}  // namespace

void Finger::Tap(Vec2 point) {
    Send(playtest, Down, point);
    Send(playtest, Up, point);
}

void Finger::Drag(Vec2 from, Vec2 to) {
    Send(playtest, Down, from);
    for (int frame = 1; frame <= DragFrames; ++frame)
        Send(playtest, Move, Lerp(from, to, static_cast<float>(frame) / DragFrames));
    playtest.Wait(RestSeconds);
    Send(playtest, Up, to);
}

}  // namespace brimhold
