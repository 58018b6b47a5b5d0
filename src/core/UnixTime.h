#pragma once

namespace brimhold {

/// The time since 1970-01-01 00:00.
class UnixTime {
public:
    /// On the local clock, moved by `TimeOffset`.
    static double TimeSeconds();
    static double TimeSecondsUtc();
    /// On the local clock, without the offset.
    static double TimeMilliSeconds();

    static double TimeOffset();
    static void SetTimeOffset(double seconds);
};

}  // namespace brimhold
