#pragma once

namespace engine {

/// The wall clock, in seconds since 1970. It is the device's until a run asks for a simulated one.
class Clock {
public:
    static double Utc();
    /// What a clock in the player's time zone shows, counted as if it were UTC.
    static double Local();

    /// From now on the clock starts at `utc` and moves only through `Advance`.
    static void Simulate(double utc, double zoneOffset = 0);
    /// Moves a simulated clock, backwards too. The engine calls it with the length of each frame.
    static void Advance(double seconds);
};

}  // namespace engine
