#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/platform/Key.h"

namespace engine {

enum class MouseButton { Left, Right, Middle };

/// Something a finger did. `Cancel` ends a touch that the player did not lift, so it must not count as a click.
struct PointerEvent {
    enum class Kind { Down, Move, Up, Cancel };

    Kind kind = Kind::Move;
    int finger = 0;
    Vec2 position;
};

/// A finger on the screen.
struct Touch {
    int finger = 0;
    Vec2 position;
};

/// What the player did since the last frame, in canvas units. The mouse is finger 0 while its left button is held.
/// The window, a test or a script queues input at any time; it shows from the start of the next frame.
class Input {
public:
    /// This frame's events in order, so that a tap shorter than a frame is not lost. Only fingers that are down move.
    static std::span<const PointerEvent> PointerEvents();
    /// The fingers that are down, oldest first.
    static std::span<const Touch> Touches();
    static int TouchCount();

    /// Where the mouse or the oldest finger is, or was last.
    static Vec2 PointerPosition();
    /// `Left` also stands for "any finger": pressed by the first one down, released by the last one up.
    static bool IsHeld(MouseButton button);
    static bool WasPressed(MouseButton button);
    static bool WasReleased(MouseButton button);
    /// Notches turned this frame; y is positive away from the player.
    static Vec2 Wheel();

    /// Always false outside developer mode, because a phone has no keyboard.
    static bool IsHeld(Key key);
    static bool WasPressed(Key key);
    static bool WasReleased(Key key);

    /// While on, a phone shows its keyboard, and what is typed arrives as text instead of keys.
    static void SetTextEntry(bool on);
    static bool IsTextEntryOn();
    /// This frame's typing as UTF-8, with '\b' for backspace and '\n' for enter.
    static const std::string& TypedText();

    static void SetCursorVisible(bool visible);
    static bool IsCursorVisible();

    static void QueuePointer(PointerEvent event);
    /// For the right and middle buttons; the left one is a finger.
    static void QueueButton(MouseButton button, bool down);
    static void QueueWheel(Vec2 notches);
    static void QueueKey(Key key, bool down);
    static void QueueText(std::string_view text);
    /// Cancels every touch and lifts every key and button, whose release would be missed while focus is elsewhere.
    static void QueueReleaseAll();

    /// Makes what was queued this frame's input.
    static void BeginFrame();
};

}  // namespace engine
