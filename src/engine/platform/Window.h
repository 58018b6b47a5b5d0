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
    static constexpr PixelSize SmallestSize{180, 320};

    /// A window on the player's display, inside the part of it that panels leave free. A size below the smallest says
    /// on standard error what opened instead. Throws one clear line when there is no display or no OpenGL ES.
    static std::unique_ptr<Window> Open(const std::string& title, PixelSize size);
    /// The size to open at: `requested`, shrunk to its shape's largest within `usable` and then grown to
    /// `SmallestSize` side by side. An empty `usable` holds anything.
    static PixelSize FitSize(PixelSize requested, PixelSize usable);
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
