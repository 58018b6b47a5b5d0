#pragma once

#include "engine/base/Rect.h"
#include "engine/platform/Pixels.h"

namespace engine {

/// The screen as the game sees it: a canvas of fixed width, measured from the bottom left, that fills the window or,
/// when the window is not shaped like a phone, is letterboxed in it. It needs no window to exist.
class Screen {
public:
    static constexpr float CanvasWidth = 1080;
    static constexpr PixelSize DefaultWindowSize{540, 960};

    /// The window pixels along each edge that a notch or a rounded corner hides.
    struct Insets {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };

    /// In canvas units.
    static Vec2 Size();
    static Rect SafeArea();

    /// The resolution that the game asked for; the viewport's until it does. It never resizes the window.
    static PixelSize Resolution();
    static void SetResolution(PixelSize resolution);
    /// The size to draw the 3D world at: as wide as the resolution but no wider than the viewport, whose shape it has.
    static PixelSize WorldTargetSize();

    /// Frames a second; 0 or less means no cap.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    static PixelSize WindowSize();
    static void SetWindowSize(PixelSize size);
    static void SetSafeInsets(Insets insets);
    /// The window pixels that the canvas covers, from the bottom left.
    static PixelRect Viewport();
    static float PixelsPerUnit();

    /// Window points count pixels from the top left, as in a screenshot.
    static Vec2 WindowToCanvas(Vec2 windowPoint);
    static Vec2 CanvasToWindow(Vec2 canvasPoint);
};

}  // namespace engine
