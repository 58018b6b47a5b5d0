#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/Bitmap.h"

namespace engine {

/// The game's window and the OpenGL ES 3.0 context that draws into it. Whatever holds GL objects, a run of the engine
/// included, should end before the window does.
class Window {
public:
    /// A window on the player's display. Throws one clear line when there is no display or no OpenGL ES.
    static std::unique_ptr<Window> Open(const std::string& title, PixelSize size);
    /// A window that needs no display, for screenshots, tests and benchmarks.
    static std::unique_ptr<Window> OpenOffscreen(PixelSize size);
    ~Window();

    PixelSize Size() const;
    /// What the desktop shows for the window.
    void SetIcon(std::string_view svg);

    /// Lets the current run of the engine open pages and vibrate.
    void ServeThisRun();
    /// Hands what happened since the last call to `Screen`, `Input` and `Application`. Closing the window, SIGTERM and
    /// SIGINT quit the application.
    void PollEvents();
    /// What has been drawn since the last `Present`.
    Bitmap Capture() const;
    void Present();

private:
    struct Native;
    explicit Window(std::unique_ptr<Native> native);

    std::unique_ptr<Native> native;
};

}  // namespace engine
