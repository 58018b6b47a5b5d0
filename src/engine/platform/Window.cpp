/*
 * Opens an SDL window with an OpenGL ES context, on the display or offscreen, and links it to the
 * rest of the engine. Opening sets hints, starts video, creates and places the window and then
 * makes the context, in that order, because each step reads what the earlier ones left. Each
 * PollEvents call then applies what the game asked of the input devices, dispatches the waiting
 * events and refreshes the screen's size and insets. Drawing is read back with Capture before
 * Present shows it.
 */
#include "engine/platform/Window.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SdlHandle.h"
#include "engine/platform/WindowEvents.h"

namespace engine {
namespace {

constexpr int IconSide = 128;
/// How long a new window waits for the window manager's frame, which never comes where there is no manager.
constexpr Uint64 FrameWaitMilliseconds = 300;
constexpr Uint32 FramePollMilliseconds = 5;

// The message includes SDL's latest error, so call this before any other SDL call can replace it.
[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

// SDL_Quit ends every subsystem, the haptic one that OpenMotor starts included, so this must
// outlive all other SDL objects of the window.
struct VideoSystem {
    VideoSystem() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
    }
    ~VideoSystem() { SDL_Quit(); }
};

// SDL reads these attributes when it creates the window and the context, so they must be set
// before both.
void RequestContextFormat() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

// This is in pixels, whereas SDL_GetWindowSize counts desktop units, which can be larger on a
// dense display.
PixelSize DrawableSize(SDL_Window* window) {
    PixelSize size;
    SDL_GL_GetDrawableSize(window, &size.width, &size.height);
    return size;
}

/// Only a window that fills the display reaches under notches and system bars.
Screen::Insets HiddenEdges(SDL_Window* window) {
    const int display = SDL_GetWindowDisplayIndex(window);
    SDL_Rect whole, usable;
    if (!(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) || SDL_GetDisplayBounds(display, &whole) != 0 ||
        SDL_GetDisplayUsableBounds(display, &usable) != 0)
        return {};
    // Display bounds come in desktop units. With 1200 pixels across 400 units, a bar 30 units high
    // hides 90 pixels.
    const auto pixels = [&](int units) { return units * DrawableSize(window).width / whole.w; };
    return {.left = pixels(usable.x - whole.x),
            .top = pixels(usable.y - whole.y),
            .right = pixels(whole.x + whole.w - usable.x - usable.w),
            .bottom = pixels(whole.y + whole.h - usable.y - usable.h)};
}

void ApplyInputRequests() {
    // SDL is told only when the wish and its state differ, so that text entry is not started or
    // stopped anew on each poll.
    if (Input::IsTextEntryOn() != (SDL_IsTextInputActive() == SDL_TRUE))
        Input::IsTextEntryOn() ? SDL_StartTextInput() : SDL_StopTextInput();
    SDL_ShowCursor(Input::IsCursorVisible() ? SDL_ENABLE : SDL_DISABLE);
}

void OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("cannot open {}: {}", url, SDL_GetError());
}

/// The part of the first display that panels and docks leave free; empty if unknown.
PixelRect UsableDisplayArea() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {};
    return {usable.x, usable.y, usable.w, usable.h};
}

/// Fits the window, with the frame around it, into `usable` and centres it there. A centred position of SDL's own
/// would centre it on the whole display, half under a panel.
void PlaceInside(SDL_Window* window, PixelRect usable) {
    // An empty area means that it is unknown or that no fitting was asked for, so the window stays
    // where it is.
    if (usable.Size() == PixelSize{}) return;
    int top = 0, left = 0, bottom = 0, right = 0;
    // The frame is known only once the window manager has put one on and said so, a moment after the window shows.
    // The events that tell it stay queued for the game.
    const Uint64 giveUpAt = SDL_GetTicks64() + FrameWaitMilliseconds;
    // The wait ends as soon as one border is not zero, when SDL cannot tell the borders, or when
    // the time is up.
    while (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0 && top == 0 && left == 0 &&
           bottom == 0 && right == 0 && SDL_GetTicks64() < giveUpAt) {
        SDL_PumpEvents();
        SDL_Delay(FramePollMilliseconds);
    }
    // In an area of 1920x1040 that starts at y 40, a frame with a 30-unit title bar leaves
    // 1920x1010. A 540x960 window then goes to x 690 and y 40 + 30 + 25 = 95.
    const PixelSize inner{usable.width - left - right, usable.height - top - bottom};
    PixelSize size;
    SDL_GetWindowSize(window, &size.width, &size.height);
    const PixelSize fitted = Window::FitSize(size, inner);
    if (fitted != size) SDL_SetWindowSize(window, fitted.width, fitted.height);
    // The position is that of the window's inside, so the frame's left and top are added. A window
    // that is still larger than the area starts at its top left corner instead of above or beside
    // it.
    SDL_SetWindowPosition(window, usable.x + left + std::max(0, inner.width - fitted.width) / 2,
                          usable.y + top + std::max(0, inner.height - fitted.height) / 2);
}

}  // namespace

struct Window::Native {
    Native(const std::string& title, PixelSize size, bool fitDisplay) {
        RequestContextFormat();
        const PixelRect usable = fitDisplay ? UsableDisplayArea() : PixelRect{};
        // This first fit does not know the frame yet; PlaceInside fits again once it does.
        if (fitDisplay) size = FitSize(size, usable.Size());
        window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                      size.height,
                                      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (window) PlaceInside(window.get(), usable);
        if (window) context.reset(SDL_GL_CreateContext(window.get()));
        // A window that failed leaves the context null too, so this one check covers both, and the
        // appended SDL error tells them apart.
        if (!context) Fail("OpenGL ES 3.0 is not available");
    }

    // Vibration is optional: without a motor that can rumble, the handle stays null and Vibrate
    // does nothing.
    void OpenMotor() {
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return;
        motor.reset(SDL_HapticOpen(0));
        if (motor && SDL_HapticRumbleInit(motor.get()) != 0) motor.reset();
    }

    void Vibrate(Vibration vibration) {
        if (!motor) return;
        // A new vibration replaces the running one, and a strength of 0 just stops it. The length
        // goes to SDL in milliseconds, so 0.25 seconds is 250.
        SDL_HapticRumbleStop(motor.get());
        if (vibration.strength > 0)
            SDL_HapticRumblePlay(motor.get(), vibration.strength, RoundToInt(vibration.seconds * 1000));
    }

    // Members are destroyed from the last to the first: the motor and the context go before the
    // window, and SDL itself goes last.
    VideoSystem video;
    SdlHandle<SDL_Window, SDL_DestroyWindow> window;
    SdlHandle<void, SDL_GL_DeleteContext> context;
    SdlHandle<SDL_Haptic, SDL_HapticClose> motor;
};

Window::Window(std::unique_ptr<Native> native) : native(std::move(native)) {}

Window::~Window() = default;

std::unique_ptr<Window> Window::Open(const std::string& title, PixelSize size) {
#ifdef __LINUX__
    // Left to itself SDL falls back on a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
#endif
    // Hints come before Native is made, since its constructor starts the video system that reads
    // them.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    // With both translations off, a tap arrives only as a finger and a click only as the mouse, so
    // neither counts twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    auto native = std::make_unique<Native>(title, size, true);
    SDL_SetWindowMinimumSize(native->window.get(), SmallestSize.width, SmallestSize.height);
    if (size.width < SmallestSize.width || size.height < SmallestSize.height) {
        PixelSize opened;
        SDL_GetWindowSize(native->window.get(), &opened.width, &opened.height);
        Log::Warning("Window.Open => {}x{} is below the smallest window, so it opened at {}x{}", size.width,
                     size.height, opened.width, opened.height);
    }
    // Present now waits for the display's refresh. This needs a current context, which creating
    // one has provided.
    SDL_GL_SetSwapInterval(1);
    native->OpenMotor();
    return std::unique_ptr<Window>(new Window(std::move(native)));
}

std::unique_ptr<Window> Window::OpenOffscreen(PixelSize size) {
    // The override priority outranks an environment variable that names another driver.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody polls this window, so signals must keep their usual effect.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Without fitting, the window is asked for at exactly this size, even below the smallest one.
    return std::unique_ptr<Window>(new Window(std::make_unique<Native>("", size, false)));
}

// A request for 1080x1920 in 1920x1040 is limited by its height and gives 585x1040. The two flags
// keep zero sides out of the divisions, and the 64-bit products cannot overflow.
PixelSize Window::FitSize(PixelSize requested, PixelSize usable) {
    PixelSize size = requested;
    const bool holdsAnything = usable.width <= 0 || usable.height <= 0;
    const bool hasShape = size.width > 0 && size.height > 0;
    if (!holdsAnything && hasShape && (size.width > usable.width || size.height > usable.height)) {
        // Integer cross-multiplication, so that the side that limits comes out exactly and the other rounds down.
        const bool widthLimits = std::int64_t(size.width) * usable.height >= std::int64_t(size.height) * usable.width;
        size = widthLimits ? PixelSize{usable.width, int(std::int64_t(size.height) * usable.width / size.width)}
                           : PixelSize{int(std::int64_t(size.width) * usable.height / size.height), usable.height};
    }
    // The minimum wins over both shape and area: 1000x100 in 500x500 shrinks to 500x50 and then
    // grows to 500x320.
    return {std::max(size.width, SmallestSize.width), std::max(size.height, SmallestSize.height)};
}

PixelSize Window::Size() const {
    return DrawableSize(native->window.get());
}

void Window::SetIcon(std::string_view svg) {
    // The stream only views the text and is needed just while the icon loads. An SVG that cannot
    // be read leaves the window's icon as it was.
    const SdlHandle<SDL_RWops, SDL_RWclose> text(SDL_RWFromConstMem(svg.data(), std::ssize(svg)));
    const SdlHandle<SDL_Surface, SDL_FreeSurface> icon(text ? IMG_LoadSizedSVG_RW(text.get(), IconSide, IconSide)
                                                            : nullptr);
    if (icon) SDL_SetWindowIcon(native->window.get(), icon.get());
}

void Window::ServeThisRun() {
    Application::OnOpenPage.Add(&OpenInBrowser);
    // The handler keeps a pointer to this window, so the window must outlive whatever may still
    // ask for a vibration.
    Device::OnVibrate.Add([this](Vibration vibration) { native->Vibrate(vibration); });
}

void Window::PollEvents() {
    ApplyInputRequests();
    for (SDL_Event event; SDL_PollEvent(&event);) DispatchWindowEvent(event, *native->window);
    // The size is asked for on each poll, because the dispatcher does not handle resize events.
    Screen::SetWindowSize(Size());
    Screen::SetSafeInsets(HiddenEdges(native->window.get()));
}

Bitmap Window::Capture() const {
    Bitmap picture(Size());
    const auto [width, height] = picture.size;
    // Framebuffer 0 is the window itself. It stays bound afterwards.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // OpenGL counts rows from the bottom and the bitmap from the top, so rows are read one by one
    // in reverse.
    for (int y = 0; y < height; ++y)
        glReadPixels(0, height - 1 - y, width, 1, GL_RGBA, GL_UNSIGNED_BYTE, &picture.At(0, y));
    // What the window holds as alpha is no part of the picture, so every pixel is made opaque.
    for (Pixel& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

// Swapping leaves the back buffer's content undefined, so a capture has to come first.
void Window::Present() {
    SDL_GL_SwapWindow(native->window.get());
}

}  // namespace engine
