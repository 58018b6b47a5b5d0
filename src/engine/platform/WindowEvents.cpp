/*
 * Translates SDL events into calls on Input and Application. The dispatcher picks a handler by
 * event type, and types without a case are dropped. Mouse and touch meet in QueuePointer: both are
 * first made fractions of the window, then pixels, then canvas units. This relies on the window
 * size that Screen holds at that moment.
 */
#include "engine/platform/WindowEvents.h"

#include <SDL.h>

#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

using Kind = PointerEvent::Kind;

constexpr int MouseFinger = 0;

// The cases cover keys whose SDL names differ from the engine's, such as "Return" for Enter, and
// pairs that share one enumerator. Other keys are looked up by SDL's name, so "F5" gives Key::F5,
// and unknown ones become None.
Key KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_MINUS: return Key::Minus;
        case SDLK_EQUALS: return Key::Equals;
        case SDLK_KP_PLUS: return Key::KeypadPlus;
        case SDLK_KP_MINUS: return Key::KeypadMinus;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        case SDLK_LCTRL: return Key::LeftControl;
        case SDLK_RCTRL: return Key::RightControl;
        case SDLK_LALT:
        case SDLK_RALT: return Key::Alt;
        default: return KeyNamed(SDL_GetKeyName(code)).value_or(Key::None);
    }
}

void OnKey(const SDL_KeyboardEvent& event) {
    const Key key = KeyOf(event.keysym.sym);
    const bool down = event.state == SDL_PRESSED;
    Input::QueueKey(key, down);
    // SDL's text events do not carry backspace or enter, so they are added here. A held key
    // repeats its down event, so holding backspace queues one for each repeat.
    if (down && key == Key::Backspace) Input::QueueText("\b");
    if (down && key == Key::Enter) Input::QueueText("\n");
}

/// `fraction` is of the window's size, from its top left.
void QueuePointer(Kind kind, int finger, Vec2 fraction) {
    const PixelSize window = Screen::WindowSize();
    Input::QueuePointer({kind, finger, Screen::WindowToCanvas(fraction * Vec2(window.width, window.height))});
}

void OnMouse(Kind kind, int x, int y, SDL_Window& window) {
    // The mouse moves in the desktop's units, which on a dense display are larger than pixels.
    int width = 0, height = 0;
    // Dividing by the size in the same units cancels them out: x 270 in a window 540 units wide is
    // 0.5, which is pixel 540 if the window has 1080.
    SDL_GetWindowSize(&window, &width, &height);
    QueuePointer(kind, MouseFinger, Vec2(x, y) / Vec2(width, height));
}

void OnMouseButton(const SDL_MouseButtonEvent& event, SDL_Window& window) {
    const bool down = event.state == SDL_PRESSED;
    // The left button becomes finger 0, so a click takes the same path as a tap.
    if (event.button == SDL_BUTTON_LEFT) OnMouse(down ? Kind::Down : Kind::Up, event.x, event.y, window);
    if (event.button == SDL_BUTTON_RIGHT) Input::QueueButton(MouseButton::Right, down);
    if (event.button == SDL_BUTTON_MIDDLE) Input::QueueButton(MouseButton::Middle, down);
}

void OnFinger(Kind kind, const SDL_TouchFingerEvent& event) {
    // A laptop's touch pad has fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // Finger events already come as fractions of the window. The mask keeps the identifier within
    // an int, and adding 1 keeps it off the mouse's 0: identifier 0 becomes finger 1.
    QueuePointer(kind, MouseFinger + 1 + static_cast<int>(event.fingerId & 0xFFFFFF), {event.x, event.y});
}

void OnWindow(const SDL_WindowEvent& event) {
    // Losing focus alone does not pause the application; minimising it does, until it is shown,
    // maximised or restored.
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::SetFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return Application::SetFocus(false);
        case SDL_WINDOWEVENT_MINIMIZED: return Application::SetPaused(true);
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return Application::SetPaused(false);
    }
}

}  // namespace

void DispatchWindowEvent(const SDL_Event& event, SDL_Window& window) {
    switch (event.type) {
        case SDL_MOUSEMOTION: return OnMouse(Kind::Move, event.motion.x, event.motion.y, window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return OnMouseButton(event.button, window);
        // The precise values keep fractions of a notch, which smooth wheels and touch pads send.
        case SDL_MOUSEWHEEL: return Input::QueueWheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN: return OnFinger(Kind::Down, event.tfinger);
        case SDL_FINGERMOTION: return OnFinger(Kind::Move, event.tfinger);
        case SDL_FINGERUP: return OnFinger(Kind::Up, event.tfinger);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return OnKey(event.key);
        case SDL_TEXTINPUT: return Input::QueueText(event.text.text);
        case SDL_WINDOWEVENT: return OnWindow(event.window);
        // Phones report going to the background with these events, which pause and resume just as
        // minimising and restoring do.
        case SDL_APP_WILLENTERBACKGROUND: return Application::SetPaused(true);
        case SDL_APP_DIDENTERFOREGROUND: return Application::SetPaused(false);
        case SDL_APP_TERMINATING:
        case SDL_QUIT: return Application::Quit();
    }
}

}  // namespace engine
