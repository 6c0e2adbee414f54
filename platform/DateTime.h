#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A local date and time on the proleptic Gregorian calendar, to the second,
// with no time zone: the fields are what the device's clock shows. Unix
// seconds here count calendar seconds from 1/1/1970 0:00:00 of that same
// calendar, so they are a position on the calendar, not an instant in UTC.
//
// The range is the one the phone's engine has, years 1 to 9999: results of
// FromUnixSeconds and the Add functions saturate at its ends, so every value
// they make prints and parses back.
struct DateTime {
    int year = 1970;
    int month = 1;   // 1..12
    int day = 1;     // 1..DaysInMonth
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
    int second = 0;  // 0..59

    static constexpr int kMinYear = 1;
    static constexpr int kMaxYear = 9999;

    static bool IsLeapYear(int year);
    // 0 for a month outside 1..12.
    static int DaysInMonth(int year, int month);

    static DateTime MinValue() { return {kMinYear, 1, 1, 0, 0, 0}; }
    static DateTime MaxValue() { return {kMaxYear, 12, 31, 23, 59, 59}; }

    // True when every field is in range, the year within kMinYear..kMaxYear.
    bool IsValid() const;

    static DateTime FromUnixSeconds(std::int64_t seconds);
    // Out-of-range fields carry into the next larger one (day 32 of December is
    // 1 January of the next year), so a hand-made value still has a position.
    std::int64_t ToUnixSeconds() const;

    DateTime AddSeconds(std::int64_t seconds) const;
    DateTime AddDays(std::int64_t days) const;

    // 1 for 1 January, up to 365 or 366.
    int DayOfYear() const;

    // The phone's default (en-US) text form: "12/27/2026 4:11:53 PM".
    std::string ToString() const;
    // Reads that form back: "M/d/yyyy h:mm:ss AM|PM" (designator in any case).
    // Also takes the time in 24-hour form when the designator is left out, and
    // the date alone (midnight). Anything else, or a field out of range, gives
    // nullopt.
    static std::optional<DateTime> Parse(std::string_view text);

    // Field order above makes the member-wise order the calendar order.
    friend auto operator<=>(const DateTime&, const DateTime&) = default;
    friend bool operator==(const DateTime&, const DateTime&) = default;
};

}  // namespace platform
