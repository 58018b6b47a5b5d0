#pragma once

#include <vector>

namespace brimhold {

/// Samples the frame rate about twice a second of game time. There is one measurement at a time, and its samples stay
/// until the next one starts.
class FPSDisplay {
public:
    /// Each is 0 when there are too few samples for it.
    struct Figures {
        /// The third-lowest sample.
        int perc1 = 0;
        /// The sixth-lowest sample.
        int perc5 = 0;
        /// The mean, rounded up.
        int avg = 0;

        static Figures Of(std::vector<int> samples);
        bool operator==(const Figures&) const = default;
    };

    static void StartWriteFPS();
    /// Stops the measurement.
    static Figures GetFPS();
    /// The mean so far, or -1 without samples.
    static int GetCurrentAverageFPS();
    static int LastFPS();
};

}  // namespace brimhold
