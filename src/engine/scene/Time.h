#pragma once

#include <cstdint>

namespace engine {

/// The clocks of the frame, in seconds since the run began. Game time is real time times the time scale.
class Time {
public:
    static constexpr float FixedStep = 0.02f;
    /// A longer frame counts as this long, so that a hitch never makes the game leap.
    static constexpr float LongestFrame = 0.25f;

    /// The game time that this frame covers; `FixedStep` inside a fixed step.
    static float Delta();
    static float RealDelta();
    static double Now();
    static double RealNow();
    static std::int64_t Frame();

    static float Scale();
    /// Takes effect from the next frame.
    static void SetScale(float scale);

private:
    friend class Engine;

    static void BeginFrame(float seconds);
    /// Enters the next fixed step, or returns false when this frame has none left.
    static bool NextFixedStep();
};

}  // namespace engine
