#pragma once

#include <string>

namespace brimhold {

/// Turns counts and durations into the short texts that the interface shows.
///
/// A duration is rounded to the millisecond, and one that is negative or not finite counts as 0. A day or more leads
/// with its days, as in "1d 2h 5m"; the hours are then those left over. `cutZero` leaves out the parts that are 0.
class TextFormater {
public:
    static constexpr const char* DaysLocale = "d";
    static constexpr const char* HoursLocale = "h";
    static constexpr const char* MinutesLocale = "m";
    static constexpr const char* SecondsLocale = "s";

    /// "999", "1K", "1.9K" for 1999: the decimal is cut, not rounded.
    static std::string CountTextToThousand(int count);
    static std::string CountTextToThousand(float count);
    /// "250/1.5K".
    static std::string CountOutOf(int hasCount, int needCount);

    /// "1h:2m:3s".
    static std::string SecondsFormater(float seconds, bool cutZero = true);
    /// Hours and minutes: "01:05", or "1d 01:05".
    static std::string SecondsFormaterClock(float seconds, bool cutZero = false);
    /// "1h 5m", or " 5m" with its leading blank.
    static std::string SecondsFormaterShort(float seconds, bool cutZero = true);
    /// The same, with the seconds when the whole span is under an hour: " 1m 5s".
    static std::string SecondsFormaterSmart(float seconds, bool cutZero = true);
    /// Whole seconds as "01:02:05", or "2.01:02:05" with days. Without `withHours`, under an hour is "02:05".
    static std::string SecondsFormatterCutLetters(float seconds, bool withHours = true);
};

}  // namespace brimhold
