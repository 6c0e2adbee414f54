/*
 * Converts between broken-down calendar fields, a linear count of seconds from 1970, and US-style
 * date text. Arithmetic goes through the linear count: ToUnixSeconds turns the fields into days
 * and seconds, the Add functions shift that number, and FromUnixSeconds clamps it and splits it
 * back into fields. DaysFromCivil and CivilFromDays are inverse day-number formulas under both
 * directions, and they also fix the two range limits at compile time. Parse walks the text once
 * with a Reader, and accepts the result only after IsValid has checked the fields together.
 */
#include "platform/DateTime.h"

#include <cstdio>

namespace platform {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// Integer division in C++ truncates toward zero; this rounds down, so times before 1970 land on
// the right day. FloorDiv(-1, 86400) is -1, where plain division gives 0.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Days since 1/1/1970 of a valid month (1..12) and any day, on the proleptic
// Gregorian calendar (Howard Hinnant's days_from_civil).
constexpr std::int64_t DaysFromCivil(std::int64_t year, int month, std::int64_t day) {
    // The computation year starts in March, which puts the leap day at its very end, so January
    // and February count towards the year before.
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = FloorDiv(year, 400);
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t shiftedMonth = month > 2 ? month - 3 : month + 9;  // March is 0
    // (153 * m + 2) / 5 yields the days before each month counted from March: 0, 31, 61, 92 and so
    // on, without a table.
    const std::int64_t dayOfYear = (153 * shiftedMonth + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // A 400-year era has 146097 days, and 719468 is the day number of 1/1/1970 counted from 1
    // March of year 0. For that date era is 4 and dayOfEra 135080, so the sum is 584388 + 135080 -
    // 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

struct CivilDate {
    std::int64_t year;
    int month;
    int day;
};

constexpr CivilDate CivilFromDays(std::int64_t days) {
    days += 719468;
    const std::int64_t era = FloorDiv(days, 146097);
    const std::int64_t dayOfEra = days - era * 146097;
    // Takes out the leap days passed so far so that dividing by 365 gives the year. The last term
    // matters only on the era's final day: for 146096 the sum is 146096 - 100 + 4 - 1 = 145999,
    // giving year 399; without it the result would be 400.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Inverts the month formula of DaysFromCivil: dayOfYear 306 gives 1532 / 153 = 10, which is
    // January.
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const auto day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const auto month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

constexpr std::int64_t kMinUnixSeconds = DaysFromCivil(DateTime::kMinYear, 1, 1) * kSecondsPerDay;
constexpr std::int64_t kMaxUnixSeconds = DaysFromCivil(DateTime::kMaxYear, 12, 31) * kSecondsPerDay + kSecondsPerDay - 1;

// A small cursor over the text being parsed; every read checks the end.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }

    bool Skip(char c) {
        if (AtEnd() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }

    // One or more spaces.
    bool SkipSpaces() {
        const std::size_t start = pos_;
        while (!AtEnd() && text_[pos_] == ' ') ++pos_;
        return pos_ > start;
    }

    // Between minDigits and maxDigits ASCII digits, no sign.
    std::optional<int> Number(std::size_t minDigits, std::size_t maxDigits) {
        int value = 0;
        std::size_t count = 0;
        while (!AtEnd() && count < maxDigits && text_[pos_] >= '0' && text_[pos_] <= '9') {
            value = value * 10 + (text_[pos_] - '0');
            ++pos_;
            ++count;
        }
        // On failure the digits already read stay consumed; Parse gives up at the first nullopt,
        // so nothing is read again from there.
        if (count < minDigits) return std::nullopt;
        // A longer run of digits than the field allows is not this format.
        if (!AtEnd() && text_[pos_] >= '0' && text_[pos_] <= '9') return std::nullopt;
        return value;
    }

    // "AM" or "PM" in any case: 0 for AM, 12 for PM.
    std::optional<int> Designator() {
        // pos_ never passes the end of the text, so this unsigned subtraction cannot wrap.
        if (text_.size() - pos_ < 2) return std::nullopt;
        // Setting bit 0x20 turns an ASCII capital into its small letter, so one comparison serves
        // both cases.
        const char first = static_cast<char>(text_[pos_] | 0x20);
        const char second = static_cast<char>(text_[pos_ + 1] | 0x20);
        if (second != 'm' || (first != 'a' && first != 'p')) return std::nullopt;
        pos_ += 2;
        return first == 'a' ? 0 : 12;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

std::string_view Trim(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Must come before the table lookup, which would otherwise read outside kDays.
    if (month < 1 || month > 12) return 0;
    if (month == 2 && IsLeapYear(year)) return 29;
    return kDays[month - 1];
}

bool DateTime::IsValid() const {
    return year >= kMinYear && year <= kMaxYear && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 &&
           second >= 0 && second <= 59;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    // Clamping first keeps the year within 1..9999, so the narrowing casts below lose nothing.
    if (seconds < kMinUnixSeconds) seconds = kMinUnixSeconds;
    if (seconds > kMaxUnixSeconds) seconds = kMaxUnixSeconds;
    const std::int64_t days = FloorDiv(seconds, kSecondsPerDay);
    // Lies in 0..86399 even for negative input: -1 gives day -1 and second 86399, which is
    // 23:59:59 on 12/31/1969.
    const std::int64_t secondOfDay = seconds - days * kSecondsPerDay;
    const CivilDate date = CivilFromDays(days);
    return {static_cast<int>(date.year), date.month, date.day, static_cast<int>(secondOfDay / 3600),
            static_cast<int>(secondOfDay / 60 % 60), static_cast<int>(secondOfDay % 60)};
}

std::int64_t DateTime::ToUnixSeconds() const {
    // Carry a month outside 1..12 into the year; day and time carry linearly.
    const std::int64_t monthIndex = static_cast<std::int64_t>(month) - 1;
    // Month 0 has index -1 and becomes December of the year before; month 14 has index 13 and
    // becomes February of the year after.
    const std::int64_t carriedYear = static_cast<std::int64_t>(year) + FloorDiv(monthIndex, 12);
    const auto carriedMonth = static_cast<int>(monthIndex - FloorDiv(monthIndex, 12) * 12 + 1);
    // Counting from the first of the month lets any day value carry: day 0 is the last day of the
    // previous month.
    const std::int64_t days = DaysFromCivil(carriedYear, carriedMonth, 1) + (static_cast<std::int64_t>(day) - 1);
    return days * kSecondsPerDay + static_cast<std::int64_t>(hour) * 3600 + static_cast<std::int64_t>(minute) * 60 +
           second;
}

DateTime DateTime::AddSeconds(std::int64_t seconds) const {
    const std::int64_t start = ToUnixSeconds();
    // Saturate instead of overflowing; |start| is far below the int64 limits.
    if (seconds > kMaxUnixSeconds - start) return MaxValue();
    if (seconds < kMinUnixSeconds - start) return MinValue();
    return FromUnixSeconds(start + seconds);
}

DateTime DateTime::AddDays(std::int64_t days) const {
    // Anything past the whole calendar's span saturates anyway; clamping first
    // keeps days * 86400 from overflowing.
    constexpr std::int64_t kSpanDays = (kMaxUnixSeconds - kMinUnixSeconds) / kSecondsPerDay + 1;
    if (days > kSpanDays) days = kSpanDays;
    if (days < -kSpanDays) days = -kSpanDays;
    return AddSeconds(days * kSecondsPerDay);
}

int DateTime::DayOfYear() const {
    // Out-of-range fields are first normalised by a round trip through seconds, so 32 December
    // counts as 1 January and gives 1.
    const DateTime date = IsValid() ? *this : FromUnixSeconds(ToUnixSeconds());
    return static_cast<int>(DaysFromCivil(date.year, date.month, date.day) - DaysFromCivil(date.year, 1, 1)) + 1;
}

std::string DateTime::ToString() const {
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    char buffer[64];
    // The year is padded to four digits because Parse requires exactly four.
    const int length = std::snprintf(buffer, sizeof buffer, "%d/%d/%04d %d:%02d:%02d %s", month, day, year, hour12,
                                     minute, second, hour < 12 ? "AM" : "PM");
    if (length < 0) return {};
    // snprintf returns the length the full text would have had, so extreme hand-made fields can
    // exceed the buffer; the result is then cut to the 63 characters actually stored.
    return std::string(buffer, static_cast<std::size_t>(length) < sizeof buffer ? static_cast<std::size_t>(length)
                                                                                 : sizeof buffer - 1);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Reader in(Trim(text));
    DateTime result;

    const std::optional<int> month = in.Number(1, 2);
    if (!month || !in.Skip('/')) return std::nullopt;
    const std::optional<int> day = in.Number(1, 2);
    if (!day || !in.Skip('/')) return std::nullopt;
    const std::optional<int> year = in.Number(4, 4);
    if (!year) return std::nullopt;
    result.year = *year;
    result.month = *month;
    result.day = *day;

    // With the date alone, the time keeps its default of midnight.
    if (!in.AtEnd()) {
        if (!in.SkipSpaces()) return std::nullopt;
        const std::optional<int> hour = in.Number(1, 2);
        if (!hour || !in.Skip(':')) return std::nullopt;
        const std::optional<int> minute = in.Number(2, 2);
        if (!minute || !in.Skip(':')) return std::nullopt;
        const std::optional<int> second = in.Number(2, 2);
        if (!second) return std::nullopt;
        result.hour = *hour;
        result.minute = *minute;
        result.second = *second;
        if (!in.AtEnd()) {
            if (!in.SkipSpaces()) return std::nullopt;
            const std::optional<int> afternoon = in.Designator();
            if (!afternoon || !in.AtEnd()) return std::nullopt;
            // A designator implies the 12-hour clock, so "0:15:00" is accepted but "0:15:00 AM" is
            // not.
            if (*hour < 1 || *hour > 12) return std::nullopt;
            result.hour = *hour % 12 + *afternoon;  // 12 AM is midnight, 12 PM is noon
        }
    }

    // Catches what digit counts cannot, such as month 13, 2/30, or hour 24 without a designator.
    if (!result.IsValid()) return std::nullopt;
    return result;
}

}  // namespace platform
