/*
 * Collects input in `next` as it arrives and shows the game `current`, which stays fixed until
 * `BeginFrame` copies the one over the other. The queries therefore give the same answers
 * throughout a frame. The `Queue` methods filter out impossible or unwanted input before it is
 * stored. Text entry and cursor visibility sit outside the two buffers and take effect at once.
 */
#include "engine/platform/Input.h"

#include <algorithm>
#include <bitset>
#include <utility>
#include <vector>

#include "engine/base/DeveloperMode.h"
#include "engine/base/PerRun.h"

namespace engine {
namespace {

constexpr int MouseButtonCount = 3;

/// Keys or buttons: which are down, and which went down or up during a frame.
template <class Id, int Count>
struct Switches {
    std::bitset<Count> held;
    std::bitset<Count> pressed;
    std::bitset<Count> released;

    void Set(Id id, bool down) {
        const int index = static_cast<int>(id);
        // Repeats of the same state are dropped, so a key that repeats while down counts as one
        // press. Down and up within one frame leave `held` false but set both `pressed` and
        // `released`.
        if (held[index] == down) return;
        held[index] = down;
        (down ? pressed : released)[index] = true;
    }

    // Adds to `released` rather than replacing it, which keeps releases already noted in this
    // frame.
    void ReleaseAll() { released |= std::exchange(held, {}); }
    void ForgetChanges() { pressed = released = {}; }
};

struct FrameInput {
    std::vector<PointerEvent> events;
    std::vector<Touch> touches;
    Vec2 pointer;
    Vec2 wheel;
    Switches<MouseButton, MouseButtonCount> buttons;
    Switches<Key, KeyCount> keys;
    std::string text;

    // Touches, the pointer position and what is held stay, because they describe a state and not a
    // change.
    void ForgetChanges() {
        events.clear();
        wheel = {};
        buttons.ForgetChanges();
        keys.ForgetChanges();
        text.clear();
    }
};

struct State {
    FrameInput current;
    FrameInput next;
    bool textEntry = false;
    bool cursorVisible = true;
};

PerRun<State> state;

}  // namespace

std::span<const PointerEvent> Input::PointerEvents() {
    return state->current.events;
}
std::span<const Touch> Input::Touches() {
    return state->current.touches;
}
int Input::TouchCount() {
    return std::ssize(state->current.touches);
}
Vec2 Input::PointerPosition() {
    return state->current.pointer;
}
bool Input::IsHeld(MouseButton button) {
    return state->current.buttons.held[static_cast<int>(button)];
}
bool Input::WasPressed(MouseButton button) {
    return state->current.buttons.pressed[static_cast<int>(button)];
}
bool Input::WasReleased(MouseButton button) {
    return state->current.buttons.released[static_cast<int>(button)];
}
Vec2 Input::Wheel() {
    return state->current.wheel;
}
bool Input::IsHeld(Key key) {
    return state->current.keys.held[static_cast<int>(key)];
}
bool Input::WasPressed(Key key) {
    return state->current.keys.pressed[static_cast<int>(key)];
}
bool Input::WasReleased(Key key) {
    return state->current.keys.released[static_cast<int>(key)];
}
void Input::SetTextEntry(bool on) {
    state->textEntry = on;
}
bool Input::IsTextEntryOn() {
    return state->textEntry;
}
const std::string& Input::TypedText() {
    return state->current.text;
}
void Input::SetCursorVisible(bool visible) {
    state->cursorVisible = visible;
}
bool Input::IsCursorVisible() {
    return state->cursorVisible;
}

void Input::QueuePointer(PointerEvent event) {
    using enum PointerEvent::Kind;
    FrameInput& next = state->next;
    // The finger that has been down longest leads the pointer. With none down, any event moves it,
    // so hovering works although it is dropped from the events below.
    if (next.touches.empty() || next.touches.front().finger == event.finger) next.pointer = event.position;

    const auto touch = std::ranges::find(next.touches, event.finger, &Touch::finger);
    const bool isDown = touch != next.touches.end();
    // A finger cannot go down twice, and one that is not down only hovers.
    if (isDown == (event.kind == Down)) return;

    // For every kind but `Down`, the check above guarantees that `touch` points to an existing
    // entry.
    switch (event.kind) {
        case Down: next.touches.push_back({event.finger, event.position}); break;
        case Move: touch->position = event.position; break;
        case Up:
        case Cancel: next.touches.erase(touch); break;
    }
    next.events.push_back(event);
    // The left button stands for all fingers: the first one down presses it and the last one up
    // releases it.
    next.buttons.Set(MouseButton::Left, !next.touches.empty());
}

void Input::QueueButton(MouseButton button, bool down) {
    state->next.buttons.Set(button, down);
}

void Input::QueueWheel(Vec2 notches) {
    state->next.wheel += notches;
}

void Input::QueueKey(Key key, bool down) {
    const bool listening = DeveloperMode::IsOn() && !state->textEntry && key != Key::None;
    // While keys are not listened to, a press counts as a release. Releases get through in any
    // case, so a key held when text entry begins can't stay stuck.
    state->next.keys.Set(key, down && listening);
}

void Input::QueueText(std::string_view text) {
    if (state->textEntry) state->next.text += text;
}

void Input::QueueReleaseAll() {
    FrameInput& next = state->next;
    // Each cancel removes the last touch, which ends the loop, and also leaves an event so that
    // listeners learn that the gesture broke off.
    while (!next.touches.empty())
        QueuePointer({PointerEvent::Kind::Cancel, next.touches.back().finger, next.touches.back().position});
    next.buttons.ReleaseAll();
    next.keys.ReleaseAll();
}

void Input::BeginFrame() {
    // Copied, not moved, since `next` must go on from the same touches and held keys.
    state->current = state->next;
    state->next.ForgetChanges();
}

}  // namespace engine
