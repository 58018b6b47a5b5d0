#pragma once

#include "core/Prelude.h"

namespace brimhold {

/// The moment each day at which daily things, such as the shop's free items, come back.
class ServerRefreshTimer {
public:
    /// The hour of the day in UTC.
    static constexpr int AdminServerRefreshTime = 20;

    /// Raised once however many days have passed. A refresh that is due waits until there is a subscriber.
    static inline StaticEvent<> OnRefreshTime;

    static void Init();

    static int GetRefreshTime() { return AdminServerRefreshTime; }
    /// The next time it is `atHours` o'clock, in UTC seconds.
    static double GetNextServerRefreshDateTime(int atHours);
    /// Negative while a refresh is due.
    static int RemainingTimeSeconds();
    /// Refreshes now, and sets the next time.
    static void RefreshTimer();
};

}  // namespace brimhold
