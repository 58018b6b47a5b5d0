#pragma once

namespace engine {

/// What all drawing shares: the start of a frame, the window as a target, and the count of what was drawn.
class Gpu {
public:
    struct Statistics {
        int drawCalls = 0;
        int triangles = 0;
    };

    /// Resets the statistics, clears the window to black and binds it.
    static void BeginFrame();
    /// Makes the canvas's part of the window the target. The window has no depth buffer.
    static void BindScreen();
    /// Waits until everything submitted has been drawn.
    static void Finish();

    /// Every draw call reports itself here.
    static void CountDrawCall(int triangles);
    static Statistics FrameStatistics();
};

}  // namespace engine
