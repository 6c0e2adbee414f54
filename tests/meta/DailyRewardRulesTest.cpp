/*
 * Checks the rules behind the daily reward as plain functions: how two dates are classed, how the
 * cycle day and the sixth-day charge count advance, what a day pays and which prizes the sixth day
 * offers. The date rules run from one table, each row giving a leaving date, today's date and the
 * expected class. The other tests call the rules with literal numbers, so nothing here needs a
 * scene, a store or a clock.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "meta/DailyRewardRules.h"
#include "tests/TableCheck.h"

namespace {

using gw::DayClass;
using platform::DateTime;

// The hour is fixed at noon, so two values built here differ in their calendar date alone.
DateTime Date(int year, int month, int day) { return DateTime{year, month, day, 12, 0, 0}; }

// Gives the class as text so that a failed comparison prints words instead of enum numbers.
const char* NameOf(DayClass day) {
    switch (day) {
        case DayClass::SameDay: return "same day";
        case DayClass::NextDay: return "next day";
        case DayClass::Broken: return "broken";
    }
    return "?";
}

struct DayCase {
    const char* what;
    DateTime left;
    DateTime today;
    DayClass expected;
};

TEST(DailyRewardRules, CalendarDaysAreClassifiedByTheGamesOwnRules) {
    // Leaving on a month's last day and returning on the first of another month is a next day in
    // these rows, even across a skipped month or year. 27 February to 1 March is broken, because
    // the 27th does not end its month.
    const std::vector<DayCase> cases{
        {"30 June to 1 July", Date(2026, 6, 30), Date(2026, 7, 1), DayClass::NextDay},
        {"28 February to 1 March", Date(2026, 2, 28), Date(2026, 3, 1), DayClass::NextDay},
        // Leap years are not considered: the 29th is never waited for.
        {"28 February to 1 March, leap year", Date(2028, 2, 28), Date(2028, 3, 1), DayClass::NextDay},
        {"29 February to 1 March, leap year", Date(2028, 2, 29), Date(2028, 3, 1), DayClass::NextDay},
        {"31 December to 1 January", Date(2026, 12, 31), Date(2027, 1, 1), DayClass::NextDay},
        // The months need not be adjacent.
        {"31 January to 1 March", Date(2026, 1, 31), Date(2026, 3, 1), DayClass::NextDay},
        {"one day inside a month", Date(2026, 7, 14), Date(2026, 7, 15), DayClass::NextDay},
        {"27 February to 1 March", Date(2026, 2, 27), Date(2026, 3, 1), DayClass::Broken},
        {"30 December to 1 January", Date(2026, 12, 30), Date(2027, 1, 1), DayClass::Broken},
        {"two days inside a month", Date(2026, 7, 14), Date(2026, 7, 16), DayClass::Broken},
        {"30 June to 2 July", Date(2026, 6, 30), Date(2026, 7, 2), DayClass::Broken},
        {"30 April to 1 May skipping none, 31 April unknown", Date(2026, 4, 30), Date(2026, 5, 1), DayClass::NextDay},
        {"30 May to 1 June", Date(2026, 5, 30), Date(2026, 6, 1), DayClass::Broken},
        {"second visit of the day", Date(2026, 7, 1), Date(2026, 7, 1), DayClass::SameDay},
        {"clock set back in the month", Date(2026, 7, 20), Date(2026, 7, 3), DayClass::SameDay},
        // A clock set back a year: the same-year rules, by month and day.
        {"set back a year, same month", Date(2027, 7, 20), Date(2026, 7, 21), DayClass::NextDay},
        {"set back a year, earlier day", Date(2027, 7, 20), Date(2026, 7, 2), DayClass::SameDay},
        {"set back a year, other month", Date(2027, 8, 20), Date(2026, 7, 2), DayClass::Broken},
        {"31 December to 1 January, years apart", Date(2024, 12, 31), Date(2026, 1, 1), DayClass::NextDay},
        {"31 March to 1 January next year", Date(2026, 3, 31), Date(2027, 1, 1), DayClass::NextDay},
        {"a year later, same date", Date(2026, 7, 1), Date(2027, 7, 1), DayClass::Broken},
    };
    for (const DayCase& c : cases) {
        SCOPED_TRACE(c.what);
        // ClassifyDay takes today first and the leaving date second, the reverse of the table's
        // column order.
        EXPECT_STREQ(NameOf(gw::ClassifyDay(c.today, c.left)), NameOf(c.expected));
    }
}

TEST(DailyRewardRules, TheCycleMovesOnByADayAndStartsAgainAfterTheSixth) {
    EXPECT_EQ(gw::NextLevelReward(0, DayClass::NextDay), 1);
    EXPECT_EQ(gw::NextLevelReward(5, DayClass::NextDay), 6);
    EXPECT_EQ(gw::NextLevelReward(6, DayClass::NextDay), 1);
    // A broken run restarts at day 1 and not at 0, so a gap still lands on a day that pays.
    EXPECT_EQ(gw::NextLevelReward(4, DayClass::Broken), 1);
    // A damaged store never points past the six days.
    EXPECT_EQ(gw::NextLevelReward(9, DayClass::NextDay), 1);
    EXPECT_EQ(gw::NextLevelReward(-3, DayClass::NextDay), 1);
}

TEST(DailyRewardRules, StarsByCycleDay) {
    // The cycle day indexes the table directly, with an entry of 0 for day zero: day 3 pays 300.
    // Days outside the table pay 0.
    gwtest::ExpectTable("DailyRewardAmount", gw::kDailyRewardAmount, std::vector<int>{0, 100, 200, 300, 400, 500, 1000});
    EXPECT_EQ(gw::DailyRewardAmountFor(7), 0);
    EXPECT_EQ(gw::DailyRewardAmountFor(-1), 0);
}

TEST(DailyRewardRules, SixthDayChargesGrowToFourAndStay) {
    // An absent count starts at 1. Growth ends at 4, but a stored 7 is left alone rather than cut
    // down to 4.
    EXPECT_EQ(gw::NextSixDayCount(std::nullopt), 1);
    EXPECT_EQ(gw::NextSixDayCount(1), 2);
    EXPECT_EQ(gw::NextSixDayCount(3), 4);
    EXPECT_EQ(gw::NextSixDayCount(4), 4);
    EXPECT_EQ(gw::NextSixDayCount(7), 7);
}

TEST(DailyRewardRules, SixthDayPrizesAreTheBoughtWeaponsOrStars) {
    EXPECT_EQ(gw::SixthRewardCandidates(0, 0, 0, 0), std::vector<int>{gw::kSixthStars});
    // A weapon counts as bought from 1 upwards and is listed once, so the 3 below adds a single
    // entry. Stars are the prize only when all four arguments are 0.
    EXPECT_EQ(gw::SixthRewardCandidates(0, 0, 0, 2), std::vector<int>{gw::kSixthTesla});
    EXPECT_EQ(gw::SixthRewardCandidates(1, 3, 1, 1),
              (std::vector<int>{gw::kSixthBlades, gw::kSixthBomb, gw::kSixthLaser, gw::kSixthTesla}));
}

}  // namespace
