#pragma once

#include <chrono>

namespace engine {

/// Holds the main loop to a frame rate and measures how long its frames take.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the seconds since the last call. A rate of 0 or less never
    /// sleeps.
    float AwaitFrame(int framesPerSecond);

private:
    using Steady = std::chrono::steady_clock;

    Steady::time_point lastFrame = Steady::now();
    Steady::time_point due = lastFrame;
};

}  // namespace engine
