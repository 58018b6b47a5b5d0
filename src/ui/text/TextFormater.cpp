/*
 * Formats counts and durations for display. Counts from a thousand up are shortened to a "K" form.
 * Durations first pass through TimeSpan, which cleans the input and splits it into days, hours,
 * minutes and seconds; each formatter then picks its parts and joins them. With `cutZero`, zero
 * parts become empty strings, and the joining helpers leave out their separators.
 */
#include "ui/text/TextFormater.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "engine/base/Strings.h"

namespace brimhold {
namespace {

constexpr int Thousand = 1000;
/// Keeps the milliseconds within 64 bits.
constexpr double LongestSeconds = 1e15;

struct TimeSpan {
    explicit TimeSpan(float duration) {
        // The finite check comes first because clamp would let a NaN through, and rounding that to
        // an integer has no defined result.
        const double sane = std::isfinite(duration) ? std::clamp<double>(duration, 0, LongestSeconds) : 0;
        // Rounds to the millisecond, then cuts to whole seconds: 59.9996 becomes 60, but 59.9
        // becomes 59.
        const std::int64_t whole = std::llround(sane * 1000) / 1000;
        days = whole / 86400;
        // The remainders leave what the larger unit has not used: 93900 seconds are 1 day, 2 hours
        // and 5 minutes.
        hours = static_cast<int>(whole / 3600 % 24);
        minutes = static_cast<int>(whole / 60 % 60);
        seconds = static_cast<int>(whole % 60);
    }

    std::int64_t days;
    int hours;
    int minutes;
    int seconds;
};

// Cuts to tenths before dividing back: 1999 gives 19.99, then 19, then "1.9K". There is no larger
// unit, so 1500000 reads "1500K".
std::string InThousands(float count) {
    const float tenths = std::trunc(count / Thousand * 10);
    return fmt::format("{}K", static_cast<double>(tenths) / 10);
}

// A part that is cut takes its lead with it, so no stray blank remains.
std::string Unit(int value, std::string_view letter, bool cutZero, std::string_view lead = {}) {
    return cutZero && value == 0 ? "" : fmt::format("{}{}{}", lead, value, letter);
}

std::string TwoDigits(int value, bool cutZero) {
    return cutZero && value == 0 ? "" : fmt::format("{:02}", value);
}

/// Empty under a day, so that only a long span grows a part.
std::string Days(const TimeSpan& span) {
    return span.days > 0 ? fmt::format("{}{}", span.days, TextFormater::DaysLocale) : "";
}

/// Puts a blank between the days and the rest, where both are written.
std::string AfterDays(const TimeSpan& span, const std::string& rest) {
    const std::string days = Days(span);
    return days.empty() || rest.empty() ? days + rest : days + ' ' + rest;
}

std::string JoinWithColons(std::initializer_list<std::string> parts) {
    std::string joined;
    for (const std::string& part : parts) {
        // A colon goes in only between two written parts, so 3605 seconds with zeros cut read
        // "1h:5s".
        if (!joined.empty() && !part.empty()) joined += ':';
        joined += part;
    }
    return joined;
}

}  // namespace

std::string TextFormater::CountTextToThousand(int count) {
    return count < Thousand ? std::to_string(count) : InThousands(static_cast<float>(count));
}

std::string TextFormater::CountTextToThousand(float count) {
    return count >= Thousand ? InThousands(count) : engine::FloatText(count);
}

std::string TextFormater::CountOutOf(int hasCount, int needCount) {
    return CountTextToThousand(hasCount) + '/' + CountTextToThousand(needCount);
}

std::string TextFormater::SecondsFormater(float seconds, bool cutZero) {
    const TimeSpan span(seconds);
    return JoinWithColons({Days(span), Unit(span.hours, HoursLocale, cutZero),
                           Unit(span.minutes, MinutesLocale, cutZero), Unit(span.seconds, SecondsLocale, cutZero)});
}

std::string TextFormater::SecondsFormaterClock(float seconds, bool cutZero) {
    const TimeSpan span(seconds);
    return AfterDays(span, JoinWithColons({TwoDigits(span.hours, cutZero), TwoDigits(span.minutes, cutZero)}));
}

std::string TextFormater::SecondsFormaterShort(float seconds, bool cutZero) {
    const TimeSpan span(seconds);
    // The blank before the minutes is their own lead, outside AfterDays. A day and five minutes
    // thus still reads "1d 5m" when the hours are cut.
    return AfterDays(span, Unit(span.hours, HoursLocale, cutZero)) + Unit(span.minutes, MinutesLocale, cutZero, " ");
}

std::string TextFormater::SecondsFormaterSmart(float seconds, bool cutZero) {
    const TimeSpan span(seconds);
    const std::string text = SecondsFormaterShort(seconds, cutZero);
    // The days are tested too, since a span of exactly one day also has 0 hours left over.
    const bool underAnHour = span.days == 0 && span.hours == 0;
    return underAnHour ? text + Unit(span.seconds, SecondsLocale, cutZero, " ") : text;
}

std::string TextFormater::SecondsFormatterCutLetters(float seconds, bool withHours) {
    // Cutting first keeps TimeSpan from rounding up: 59.9996 shows "00:59" here, where the other
    // formatters count a full minute.
    const TimeSpan span(std::trunc(seconds));
    const std::string minutes = fmt::format("{:02}:{:02}", span.minutes, span.seconds);
    // With days the hours are written whatever `withHours` says.
    if (span.days > 0) return fmt::format("{}.{:02}:{}", span.days, span.hours, minutes);
    return withHours || span.hours > 0 ? fmt::format("{:02}:{}", span.hours, minutes) : minutes;
}

}  // namespace brimhold
