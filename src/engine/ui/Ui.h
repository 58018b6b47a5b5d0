#pragma once

namespace engine {

class PaintList;

/// The interface's part in the frame.
class Ui {
public:
    /// Fits the canvases to the screen and hands this frame's touches to their listeners, paused or not.
    static void HandleInput();
    /// Lays out whatever shows.
    static void Arrange();
    /// What there is to draw now.
    static const PaintList& Gather();
};

}  // namespace engine
