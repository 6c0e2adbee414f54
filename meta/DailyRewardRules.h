#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/DateTime.h"

namespace gw {

// How today's calendar date stands to the date the player last left on.
enum class DayClass { SameDay, NextDay, Broken };

// By calendar dates of the device's clock, never by elapsed hours. Stored
// players rely on these exact rules, odd corners included: leap years are not
// considered (28 February counts as the end of February, any year), months
// need not be adjacent (31 January then 1 March is the next day), a clock set
// back reads as the same day within a month, and across a year only
// 31st-to-1st is the next day.
DayClass ClassifyDay(const platform::DateTime& today, const platform::DateTime& left);

// The cycle day after a day check that showed the panel: after day 6 (or a
// stored day out of range) the cycle starts again at 1.
int NextLevelReward(int levelReward, DayClass day);

inline constexpr int kFirstCycleDay = 1;
inline constexpr int kSixthCycleDay = 6;

// Stars by cycle day 0..6; the last one is paid only on a sixth day with no
// super weapon bought.
inline constexpr std::array<int, 7> kDailyRewardAmount{0, 100, 200, 300, 400, 500, 1000};

// The table's amount, or 0 for a day outside it (a damaged store).
int DailyRewardAmountFor(int levelReward);

// The charges the next sixth day gives: one more each time up to 4, then 4
// for good; a stored count already above 4 stays as it is.
int NextSixDayCount(std::optional<int> stored);
inline constexpr int kMaxSixDayCount = 4;

// What a sixth day may give, in this order: 1 blades, 2 bomb, 3 laser,
// 4 tesla for each super weapon bought in the hangar; {0}, stars, when none is.
enum SixthRewardCode { kSixthStars = 0, kSixthBlades = 1, kSixthBomb = 2, kSixthLaser = 3, kSixthTesla = 4 };
std::vector<int> SixthRewardCandidates(int bladesLevel, int bombLevel, int laserLevel, int teslaLevel);

}  // namespace gw
