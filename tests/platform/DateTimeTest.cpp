/*
 * Tests DateTime as a calendar, as a count of Unix seconds and as text, and then Clock, which
 * reports a DateTime that moves on with the time it is given. Most tests walk a table of cases and
 * print the input on failure, so one bad row does not hide the others. The exhaustive walks assert
 * instead and stop at the first mismatch. The clock tests rest on the date arithmetic tested
 * before them, since their expected times use AddSeconds and carries over midnight.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ctime>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Clock.h"
#include "platform/DateTime.h"

namespace platform {
// Readable failure messages; internal to this file.
static void PrintTo(const DateTime& d, std::ostream* os) {
    *os << d.year << "-" << d.month << "-" << d.day << " " << d.hour << ":" << d.minute << ":" << d.second;
}
}  // namespace platform

namespace {

using platform::Clock;
using platform::DateTime;

TEST(DateTimeCalendar, LeapYearsFollowTheGregorianRule) {
    struct Case {
        int year;
        bool leap;
    };
    // The centuries matter most: 1900 and 2100 divide by 4 and 100 but not by 400, so they are
    // common years, while 400, 2000 and 2400 are leap years.
    const Case cases[] = {{1, false},    {4, true},     {100, false},  {400, true},   {1900, false}, {1996, true},
                          {2000, true},  {2023, false}, {2024, true},  {2026, false}, {2100, false}, {2400, true},
                          {9996, true},  {9999, false}};
    for (const Case& c : cases) EXPECT_EQ(DateTime::IsLeapYear(c.year), c.leap) << c.year;
}

TEST(DateTimeCalendar, DaysInMonth) {
    struct Case {
        int year;
        int month;
        int days;
    };
    // A month outside 1 to 12 yields 0 days rather than an error, so no day number can be valid in
    // it.
    const Case cases[] = {{2026, 1, 31}, {2026, 2, 28}, {2024, 2, 29}, {1900, 2, 28}, {2000, 2, 29},
                          {2026, 3, 31}, {2026, 4, 30}, {2026, 6, 30}, {2026, 7, 31}, {2026, 8, 31},
                          {2026, 9, 30}, {2026, 11, 30}, {2026, 12, 31}, {2026, 0, 0}, {2026, 13, 0}};
    for (const Case& c : cases) EXPECT_EQ(DateTime::DaysInMonth(c.year, c.month), c.days) << c.year << "/" << c.month;
}

TEST(DateTimeCalendar, IsValidChecksEveryField) {
    EXPECT_TRUE((DateTime{2024, 2, 29, 23, 59, 59}.IsValid()));
    EXPECT_TRUE(DateTime::MinValue().IsValid());
    EXPECT_TRUE(DateTime::MaxValue().IsValid());
    // Each entry has a single field out of range, so each check is tested on its own. Years run
    // from 1 to 9999, and second 60 is refused.
    const DateTime invalid[] = {{2026, 2, 29, 0, 0, 0}, {2026, 4, 31, 0, 0, 0}, {2026, 0, 1, 0, 0, 0},
                                {2026, 13, 1, 0, 0, 0}, {2026, 1, 0, 0, 0, 0},  {2026, 1, 1, 24, 0, 0},
                                {2026, 1, 1, 0, 60, 0}, {2026, 1, 1, 0, 0, 60}, {2026, 1, 1, -1, 0, 0},
                                {0, 1, 1, 0, 0, 0},     {10000, 1, 1, 0, 0, 0}};
    for (const DateTime& d : invalid) EXPECT_FALSE(d.IsValid()) << testing::PrintToString(d);
}

TEST(DateTimeUnixSeconds, KnownDatesBothWays) {
    struct Case {
        DateTime date;
        std::int64_t seconds;
    };
    // The last moment of 1969 is -1, so negative counts must round down to the earlier day;
    // rounding towards zero would put it in 1970. As a worked value, 29 February 2000 is 30 * 365
    // + 7 leap days + 31 + 28 = 11016 days, times 86400 = 951782400.
    const Case cases[] = {
        {{1970, 1, 1, 0, 0, 0}, 0},
        {{1969, 12, 31, 23, 59, 59}, -1},
        {{2000, 2, 29, 0, 0, 0}, 951782400},
        {{2026, 12, 27, 16, 11, 53}, 1798387913},
        {{2026, 12, 31, 23, 59, 59}, 1798761599},
        {{2038, 1, 19, 3, 14, 8}, 2147483648},  // one past the 32-bit limit
        {{2100, 3, 1, 0, 0, 0}, 4107542400},
        {{1600, 3, 1, 12, 0, 0}, -11670868800},
        {{1, 1, 1, 0, 0, 0}, -62135596800},
        {{9999, 12, 31, 23, 59, 59}, 253402300799},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.date.ToUnixSeconds(), c.seconds) << testing::PrintToString(c.date);
        EXPECT_EQ(DateTime::FromUnixSeconds(c.seconds), c.date) << c.seconds;
    }
}

// Walks day by day through four centuries around the Gregorian leap rules and
// checks that each next day is the calendar's next day, 86400 seconds on.
TEST(DateTimeUnixSeconds, EveryDayFrom1600To2401FollowsTheCalendar) {
    // The expected date is stepped by hand below, so it does not depend on the conversion being
    // tested.
    DateTime expected{1600, 1, 1, 0, 0, 0};
    std::int64_t seconds = expected.ToUnixSeconds();
    while (expected.year < 2401) {
        const DateTime actual = DateTime::FromUnixSeconds(seconds);
        // Asserted, not expected: one slip would otherwise repeat for the rest of more than 290000
        // days.
        ASSERT_EQ(actual, expected);
        ASSERT_EQ(actual.ToUnixSeconds(), seconds);
        seconds += 86400;
        // After 31 December the day becomes 32, which resets it to 1 and makes the month 13, which
        // in turn resets to 1 and moves the year on.
        if (++expected.day > DateTime::DaysInMonth(expected.year, expected.month)) {
            expected.day = 1;
            if (++expected.month > 12) {
                expected.month = 1;
                ++expected.year;
            }
        }
    }
}

TEST(DateTimeUnixSeconds, OutOfRangeFieldsCarryIntoTheNextField) {
    struct Case {
        DateTime loose;
        DateTime same;
    };
    // Month 0 is the December before, so month -11 is eleven months earlier still: January 2025.
    // Day 0 is likewise the last day of the month before.
    const Case cases[] = {
        {{2026, 12, 32, 0, 0, 0}, {2027, 1, 1, 0, 0, 0}},   {{2026, 13, 1, 0, 0, 0}, {2027, 1, 1, 0, 0, 0}},
        {{2026, 0, 1, 0, 0, 0}, {2025, 12, 1, 0, 0, 0}},    {{2026, -11, 1, 0, 0, 0}, {2025, 1, 1, 0, 0, 0}},
        {{2026, 3, 0, 0, 0, 0}, {2026, 2, 28, 0, 0, 0}},    {{2026, 1, 1, 24, 0, 0}, {2026, 1, 2, 0, 0, 0}},
        {{2026, 1, 1, 0, 0, -1}, {2025, 12, 31, 23, 59, 59}},
    };
    for (const Case& c : cases) {
        // The two dates differ field by field, so they are compared through their seconds.
        EXPECT_EQ(c.loose.ToUnixSeconds(), c.same.ToUnixSeconds()) << testing::PrintToString(c.loose);
    }
    // The carry applies to the day of the year as well: 31 + 29 = 60.
    EXPECT_EQ((DateTime{2024, 3, 0, 0, 0, 0}.DayOfYear()), 60);  // 29 February
}

TEST(DateTimeArithmetic, AddSecondsAcrossBoundaries) {
    struct Case {
        DateTime start;
        std::int64_t seconds;
        DateTime result;
    };
    // From 1 January to the next takes 366 days in 2024 but 365 in 2026, so both rows land on a
    // new year only if the leap day is counted.
    const Case cases[] = {
        {{2026, 12, 31, 23, 59, 59}, 1, {2027, 1, 1, 0, 0, 0}},
        {{2026, 6, 15, 23, 59, 30}, 45, {2026, 6, 16, 0, 0, 15}},
        {{2000, 1, 1, 0, 0, 0}, -1, {1999, 12, 31, 23, 59, 59}},
        {{2024, 2, 28, 12, 0, 0}, 86400, {2024, 2, 29, 12, 0, 0}},
        {{2024, 1, 1, 0, 0, 0}, 366LL * 86400, {2025, 1, 1, 0, 0, 0}},
        {{2026, 1, 1, 0, 0, 0}, 365LL * 86400, {2027, 1, 1, 0, 0, 0}},
        {{1970, 1, 1, 0, 0, 0}, -86400, {1969, 12, 31, 0, 0, 0}},
        {{2026, 5, 5, 5, 5, 5}, 0, {2026, 5, 5, 5, 5, 5}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.start.AddSeconds(c.seconds), c.result) << testing::PrintToString(c.start) << " + " << c.seconds;
    }
}

TEST(DateTimeArithmetic, AddDaysOverMonthEnds) {
    struct Case {
        DateTime start;
        std::int64_t days;
        DateTime result;
    };
    // The time of day must come through untouched. In the last row 27 + 7 = 34, three days past
    // the end of December, which gives 3 January.
    const Case cases[] = {
        {{2026, 1, 31, 8, 0, 0}, 1, {2026, 2, 1, 8, 0, 0}},   {{2026, 2, 28, 8, 0, 0}, 1, {2026, 3, 1, 8, 0, 0}},
        {{2024, 2, 28, 8, 0, 0}, 1, {2024, 2, 29, 8, 0, 0}},  {{2024, 2, 29, 8, 0, 0}, 1, {2024, 3, 1, 8, 0, 0}},
        {{2026, 4, 30, 8, 0, 0}, 1, {2026, 5, 1, 8, 0, 0}},   {{2026, 12, 31, 8, 0, 0}, 1, {2027, 1, 1, 8, 0, 0}},
        {{2100, 3, 1, 0, 0, 0}, -1, {2100, 2, 28, 0, 0, 0}},  {{2000, 3, 1, 0, 0, 0}, -1, {2000, 2, 29, 0, 0, 0}},
        {{2026, 12, 27, 16, 11, 53}, 7, {2027, 1, 3, 16, 11, 53}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.start.AddDays(c.days), c.result) << testing::PrintToString(c.start) << " + " << c.days << " days";
    }
}

TEST(DateTimeArithmetic, SaturatesAtTheEndsOfTheCalendar) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    // A date well after 1970 has a positive count, so adding kMax to it would overflow 64 bits.
    // With AddDays the product with 86400 would overflow even before the sum. Both must end at the
    // calendar's limit instead of wrapping round.
    const DateTime today{2026, 12, 27, 16, 11, 53};
    EXPECT_EQ(DateTime::MaxValue().AddSeconds(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddSeconds(-1), DateTime::MinValue());
    EXPECT_EQ(today.AddSeconds(kMax), DateTime::MaxValue());
    EXPECT_EQ(today.AddSeconds(kMin), DateTime::MinValue());
    EXPECT_EQ(today.AddDays(kMax), DateTime::MaxValue());
    EXPECT_EQ(today.AddDays(kMin), DateTime::MinValue());
    // Here no sum is involved; the count itself lies far beyond year 9999 or before year 1.
    EXPECT_EQ(DateTime::FromUnixSeconds(kMax), DateTime::MaxValue());
    EXPECT_EQ(DateTime::FromUnixSeconds(kMin), DateTime::MinValue());
}

TEST(DateTimeCalendar, DayOfYear) {
    struct Case {
        DateTime date;
        int dayOfYear;
    };
    // 1 March is 31 + 28 + 1 = 60 in a common year and 61 in a leap year, and the last day is 365
    // or 366 to match.
    const Case cases[] = {{{2026, 1, 1, 0, 0, 0}, 1},      {{2026, 2, 1, 0, 0, 0}, 32},
                          {{2026, 3, 1, 0, 0, 0}, 60},     {{2024, 3, 1, 0, 0, 0}, 61},
                          {{2026, 12, 31, 23, 59, 59}, 365}, {{2024, 12, 31, 0, 0, 0}, 366},
                          {{2100, 12, 31, 0, 0, 0}, 365},  {{2000, 12, 31, 0, 0, 0}, 366}};
    for (const Case& c : cases) EXPECT_EQ(c.date.DayOfYear(), c.dayOfYear) << testing::PrintToString(c.date);
}

TEST(DateTimeCompare, OrdersByCalendar) {
    // Each is later than the one before; a later small field never beats an earlier large one.
    const DateTime ordered[] = {{1999, 12, 31, 23, 59, 59}, {2000, 1, 1, 0, 0, 0},  {2000, 1, 1, 0, 0, 1},
                                {2000, 1, 1, 0, 1, 0},      {2000, 1, 1, 1, 0, 0},  {2000, 1, 2, 0, 0, 0},
                                {2000, 2, 1, 0, 0, 0},      {2001, 1, 1, 0, 0, 0}};
    // Compares all 64 combinations, each date with itself included, so both directions of < and
    // the equal case are covered.
    for (std::size_t i = 0; i < std::size(ordered); ++i) {
        for (std::size_t j = 0; j < std::size(ordered); ++j) {
            EXPECT_EQ(ordered[i] < ordered[j], i < j) << i << " " << j;
            EXPECT_EQ(ordered[i] == ordered[j], i == j) << i << " " << j;
            // The ordering must also agree with the count of seconds.
            EXPECT_EQ(ordered[i] < ordered[j], ordered[i].ToUnixSeconds() < ordered[j].ToUnixSeconds());
        }
    }
}

TEST(DateTimeText, ToStringUsesThePhonesDefaultFormatAndParsesBack) {
    struct Case {
        DateTime date;
        const char* text;
    };
    // Month, day and hour have no leading zero, minutes and seconds have two digits and the year
    // has four. Hours 0 and 12 both print as 12, so only AM or PM tells them apart.
    const Case cases[] = {
        {{2026, 12, 27, 16, 11, 53}, "12/27/2026 4:11:53 PM"},
        {{2026, 1, 5, 0, 0, 0}, "1/5/2026 12:00:00 AM"},  // midnight is 12 AM
        {{2026, 1, 5, 0, 30, 7}, "1/5/2026 12:30:07 AM"},
        {{2026, 1, 5, 1, 0, 0}, "1/5/2026 1:00:00 AM"},
        {{2026, 1, 5, 11, 59, 59}, "1/5/2026 11:59:59 AM"},
        {{2026, 1, 5, 12, 0, 0}, "1/5/2026 12:00:00 PM"},  // noon is 12 PM
        {{2026, 1, 5, 12, 59, 59}, "1/5/2026 12:59:59 PM"},
        {{2026, 1, 5, 13, 0, 0}, "1/5/2026 1:00:00 PM"},
        {{2026, 1, 5, 23, 5, 9}, "1/5/2026 11:05:09 PM"},
        {{2024, 2, 29, 6, 7, 8}, "2/29/2024 6:07:08 AM"},
        {{1, 1, 1, 0, 0, 0}, "1/1/0001 12:00:00 AM"},
        {{9999, 12, 31, 23, 59, 59}, "12/31/9999 11:59:59 PM"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.date.ToString(), c.text);
        EXPECT_EQ(DateTime::Parse(c.text), c.date) << c.text;
    }
}

TEST(DateTimeText, EveryMinuteOfADayRoundTrips) {
    for (int minuteOfDay = 0; minuteOfDay < 24 * 60; ++minuteOfDay) {
        // The minute doubles as the second, so the seconds vary too: minute 754 of the day is
        // 12:34:34.
        const DateTime date{2026, 3, 8, minuteOfDay / 60, minuteOfDay % 60, minuteOfDay % 60};
        ASSERT_EQ(DateTime::Parse(date.ToString()), date) << date.ToString();
    }
}

TEST(DateTimeText, ParseAcceptsTheUsualVariants) {
    struct Case {
        const char* text;
        DateTime date;
    };
    // Letter case, extra spaces and leading zeros do not change the result. Without AM or PM the
    // hour is read from 0 to 23, and with it from 1 to 12.
    const Case cases[] = {
        {"12/27/2026 4:11:53 pm", {2026, 12, 27, 16, 11, 53}},
        {"12/27/2026 4:11:53 Am", {2026, 12, 27, 4, 11, 53}},
        {"  12/27/2026 4:11:53 PM\n", {2026, 12, 27, 16, 11, 53}},
        {"12/27/2026  4:11:53  PM", {2026, 12, 27, 16, 11, 53}},
        {"01/05/2026 04:11:53 PM", {2026, 1, 5, 16, 11, 53}},
        {"12/27/2026 16:11:53", {2026, 12, 27, 16, 11, 53}},  // 24-hour without a designator
        {"12/27/2026 0:00:00", {2026, 12, 27, 0, 0, 0}},
        {"12/27/2026", {2026, 12, 27, 0, 0, 0}},  // the date alone is midnight
    };
    for (const Case& c : cases) EXPECT_EQ(DateTime::Parse(c.text), c.date) << c.text;
}

TEST(DateTimeText, ParseRejectsGarbageAndOutOfRangeFields) {
    // Apart from malformed text, this holds well-formed dates that do not exist, such as
    // 2/29/1900, and hours that do not fit their form, such as 13 with PM or 24 without. The entry
    // with a zero byte is given its length, 22, because a view made from the plain literal would
    // end at that byte and leave the valid text "12/27/2026".
    const std::string_view rejected[] = {
        "",
        "   ",
        "garbage",
        "12/27/2026 4:11:53 PM extra",
        "12/27/2026T4:11:53",
        "12-27-2026 4:11:53 PM",
        "12/27/26 4:11:53 PM",
        "12/27/20266 4:11:53 PM",
        "123/1/2026 4:11:53 PM",
        "1/123/2026 4:11:53 PM",
        "99999999999999999999/1/2026",
        "+1/27/2026 4:11:53 PM",
        "-1/27/2026 4:11:53 PM",
        "0/27/2026 4:11:53 PM",
        "13/1/2026 4:11:53 PM",
        "1/0/2026 4:11:53 PM",
        "1/32/2026 4:11:53 PM",
        "2/29/2026 4:11:53 PM",
        "2/29/1900 4:11:53 PM",
        "2/30/2024 4:11:53 PM",
        "4/31/2026 4:11:53 PM",
        "12/27/0000 4:11:53 PM",
        "12/27/2026 0:11:53 AM",
        "12/27/2026 13:11:53 PM",
        "12/27/2026 24:00:00",
        "12/27/2026 4:60:00 PM",
        "12/27/2026 4:11:60 PM",
        "12/27/2026 4:1:53 PM",
        "12/27/2026 4:11:5 PM",
        "12/27/2026 4:11 PM",
        "12/27/2026 4:11:53 XM",
        "12/27/2026 4:11:53 P",
        "12/27/2026 4:11:53 PMX",
        "12/27/2026 4:11:53 AMPM",
        "12/27/2026 4:11:53PM",
        "12/27/2026 4:11:53 P.M.",
        "12/27/2026 \xC3\xA9",
        std::string_view("12/27/2026\0 4:11:53 PM", 22),
        "/27/2026 4:11:53 PM",
        "12//2026 4:11:53 PM",
    };
    for (std::string_view text : rejected) {
        // Failure is an empty optional, so garbage cannot be mistaken for a real date such as
        // MinValue.
        EXPECT_EQ(DateTime::Parse(text), std::nullopt) << '"' << std::string(text) << '"';
    }
}

TEST(DateTimeText, EveryPrefixOfAValidTextIsHandled) {
    const std::string text = "12/27/2026 4:11:53 PM";
    // Stops one short of the full text, which is covered elsewhere. Of the lengths 0 to 20 only
    // 10, 11, 18 and 19 form a complete date or a complete date and time; length 20 ends in a lone
    // P and is refused.
    for (std::size_t length = 0; length < text.size(); ++length) {
        const std::optional<DateTime> parsed = DateTime::Parse(std::string_view(text).substr(0, length));
        if (length == std::string_view("12/27/2026").size() || length == std::string_view("12/27/2026 ").size()) {
            EXPECT_EQ(parsed, (DateTime{2026, 12, 27, 0, 0, 0}));
        } else if (length == std::string_view("12/27/2026 4:11:53").size() ||
                   length == std::string_view("12/27/2026 4:11:53 ").size()) {
            EXPECT_EQ(parsed, (DateTime{2026, 12, 27, 4, 11, 53}));  // read as 24-hour
        } else {
            EXPECT_EQ(parsed, std::nullopt) << text.substr(0, length);
        }
    }
}

TEST(Clock, SetTimeRunsOnWithDeviceTime) {
    Clock clock;
    // Two seconds before midnight on the last day of the year, so a few small steps carry through
    // every field.
    const DateTime evening{2026, 12, 31, 23, 59, 58};
    clock.Set(evening);
    EXPECT_TRUE(clock.IsSet());
    EXPECT_EQ(clock.Now(), evening);

    clock.Advance(0.5);
    EXPECT_EQ(clock.Now(), evening);  // half a second shows no change yet
    clock.Advance(0.5);
    EXPECT_EQ(clock.Now(), (DateTime{2026, 12, 31, 23, 59, 59}));
    // The total is now 2.25 seconds, and the 0.25 left over must be kept: with the next 0.75 it
    // makes the third full second.
    clock.Advance(1.25);
    EXPECT_EQ(clock.Now(), (DateTime{2027, 1, 1, 0, 0, 0}));  // over midnight and the year
    clock.Advance(0.75);
    EXPECT_EQ(clock.Now(), (DateTime{2027, 1, 1, 0, 0, 1}));  // the fractions add up
}

TEST(Clock, FrameTimesAddUpToWholeSeconds) {
    struct Case {
        double frame;
        int frames;
        std::int64_t seconds;
    };
    // A fraction such as 1/60 is not exact in binary, so sixty of them may add up to slightly less
    // than 1 and must still count as a full second. The row with 59 frames, about 0.983 seconds,
    // guards against rounding up too freely. The row with 60 * 3600 frames shows whether small
    // errors pile up over an hour.
    const Case cases[] = {
        {1.0 / 60.0, 60, 1}, {0.1, 10, 1}, {1.0 / 3.0, 3, 1}, {1.0 / 64.0, 64, 1}, {1.0 / 60.0, 60 * 3600, 3600},
        {1.0 / 60.0, 59, 0},
    };
    const DateTime start{2026, 6, 1, 12, 0, 0};
    for (const Case& c : cases) {
        // A new clock for each row, so no fraction is carried over from the one before.
        Clock clock;
        clock.Set(start);
        for (int i = 0; i < c.frames; ++i) clock.Advance(c.frame);
        EXPECT_EQ(clock.Now(), start.AddSeconds(c.seconds)) << c.frames << " frames of " << c.frame;
    }
}

TEST(Clock, IgnoresTimeThatDoesNotRunForward) {
    Clock clock;
    const DateTime start{2026, 6, 1, 12, 0, 0};
    clock.Set(start);
    // Negative, NaN and infinite steps must leave no trace. A NaN kept in the running fraction
    // would spoil each later sum.
    clock.Advance(-5.0);
    clock.Advance(std::nan(""));
    clock.Advance(std::numeric_limits<double>::infinity());
    clock.Advance(-std::numeric_limits<double>::infinity());
    EXPECT_EQ(clock.Now(), start);
    // Exactly one second passes, which shows that the clock still runs and that nothing was left
    // over from the ignored steps.
    clock.Advance(1.0);
    EXPECT_EQ(clock.Now(), start.AddSeconds(1));
}

TEST(Clock, HugeAdvanceSaturatesAtTheEndOfTheCalendar) {
    Clock clock;
    clock.Set({2026, 6, 1, 12, 0, 0});
    // This value is finite, so it is not ignored like infinity, yet it is far beyond the 9.2e18 or
    // so that a 64-bit count can hold. The second call starts from a clock that is already at the
    // end.
    clock.Advance(1e300);
    clock.Advance(1e300);
    EXPECT_EQ(clock.Now(), DateTime::MaxValue());
}

TEST(Clock, SetAgainStartsFromTheNewTime) {
    Clock clock;
    clock.Advance(100.0);  // ignored: the clock is not set
    const DateTime first{2026, 1, 1, 8, 0, 0};
    clock.Set(first);
    // Had the 100 seconds been saved up, this would read 8:01:40.
    EXPECT_EQ(clock.Now(), first);
    clock.Advance(30.0);
    const DateTime second{2027, 2, 2, 9, 0, 0};
    // Setting the clock replaces the time outright, so the 30 seconds that ran since the first
    // setting do not carry over.
    clock.Set(second);
    EXPECT_EQ(clock.Now(), second);
}

TEST(Clock, UnsetReadsTheSystemLocalTime) {
    // The C library counts years from 1900 and months from 0, and it may report second 60 for a
    // leap second, which DateTime does not accept as valid, so that is held at 59.
    const auto systemNow = [] {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                        local.tm_hour,        local.tm_min,     local.tm_sec > 59 ? 59 : local.tm_sec};
    };
    Clock clock;
    EXPECT_FALSE(clock.IsSet());
    // Set to a year long past first, so a time that survived Unset would fall before the system
    // time and fail below.
    clock.Set({1999, 1, 1, 0, 0, 0});
    clock.Unset();
    EXPECT_FALSE(clock.IsSet());
    // Real time may move on between the calls, so the clock is read between two system readings
    // and only has to lie within them, ends included.
    const DateTime before = systemNow();
    const DateTime now = clock.Now();
    const DateTime after = systemNow();
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
    EXPECT_TRUE(now.IsValid());
}

}  // namespace
