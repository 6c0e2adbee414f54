/*
 * Holds the daily reward's calendar and counting rules as functions that keep no state.
 * ClassifyDay compares two dates, and its result tells NextLevelReward whether the streak goes on.
 */
#include "meta/DailyRewardRules.h"

namespace gw {

namespace {

// The last day of `month` as the reward check sees it: February always ends
// at 28 or later, whatever the year.
bool IsLastDayOfMonth(int month, int day) {
    switch (month) {
        case 1:
        case 3:
        case 5:
        case 7:
        case 8:
        case 10:
        case 12:
            return day == 31;
        case 4:
        case 6:
        case 9:
        case 11:
            return day == 30;
        default:
            return day >= 28;
    }
}

}  // namespace

// Works on calendar fields, not elapsed hours: 5 May to 6 May differs by 1 and gives NextDay,
// while 30 April to 1 May goes through the month-end check.
DayClass ClassifyDay(const platform::DateTime& today, const platform::DateTime& left) {
    if (today.year - left.year <= 0) {
        if (today.month == left.month) {
            const int days = today.day - left.day;
            // A day earlier in the same month also counts as SameDay.
            if (days <= 0) return DayClass::SameDay;
            return days == 1 ? DayClass::NextDay : DayClass::Broken;
        }
        if (today.day == 1 && IsLastDayOfMonth(left.month, left.day)) return DayClass::NextDay;
        return DayClass::Broken;
    }
    return left.day == 31 && today.day == 1 ? DayClass::NextDay : DayClass::Broken;
}

int NextLevelReward(int levelReward, DayClass day) {
    // Everything else restarts the cycle: a SameDay or Broken class, a negative level, or one
    // already at kSixthCycleDay.
    if (day == DayClass::NextDay && levelReward >= 0 && levelReward < kSixthCycleDay) return levelReward + 1;
    return kFirstCycleDay;
}

int DailyRewardAmountFor(int levelReward) {
    // The negative test must come before the cast, which would turn -1 into a huge index.
    if (levelReward < 0 || levelReward >= static_cast<int>(kDailyRewardAmount.size())) return 0;
    return kDailyRewardAmount[static_cast<std::size_t>(levelReward)];
}

int NextSixDayCount(std::optional<int> stored) {
    if (!stored) return 1;
    // Stops growing at kMaxSixDayCount.
    return *stored <= kMaxSixDayCount - 1 ? *stored + 1 : *stored;
}

std::vector<int> SixthRewardCandidates(int bladesLevel, int bombLevel, int laserLevel, int teslaLevel) {
    std::vector<int> codes;
    if (bladesLevel > 0) codes.push_back(kSixthBlades);
    if (bombLevel > 0) codes.push_back(kSixthBomb);
    if (laserLevel > 0) codes.push_back(kSixthLaser);
    if (teslaLevel > 0) codes.push_back(kSixthTesla);
    // Keeps the list from being empty, so a caller can always pick an entry.
    if (codes.empty()) codes.push_back(kSixthStars);
    return codes;
}

}  // namespace gw
