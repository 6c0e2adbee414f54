/*
 * Runs the daily reward panel in the main scene, from the stored leaving time and cycle day to the
 * panel's arrival, the collecting press, the star count-up and the departure. A test writes the
 * preferences it needs before calling Open, because the reward is decided as the scene opens.
 * State passes from visit to visit through the preferences, while NewProcess stands for a restart
 * of the game. The last test drives StarCountUp alone, without a scene.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "meta/DailyRewards.h"
#include "meta/Shop.h"
#include "meta/ShopNotificationClass.h"
#include "meta/StarCountUp.h"
#include "platform/Image.h"
#include "tests/meta/MainSceneAtClock.h"

namespace {

using gw::DailyRewards;
using platform::DateTime;

constexpr const char* kPanel = "DailyRewardHolder/AnimationHolder";
constexpr const char* kCollect = "DailyRewardHolder/AnimationHolder/ButtonCollect";
constexpr const char* kCounter = "DailyRewardHolder/AnimationHolder/StarsNumberText";

// Only twelve hours apart, but on adjacent calendar dates across a month end, so the pair counts
// as a next day.
const DateTime kJune30Evening{2026, 6, 30, 21, 0, 0};
const DateTime kJuly1Morning{2026, 7, 1, 9, 0, 0};

std::string DayImage(int day) { return "Day" + std::to_string(day) + "Holder/AnimationHolder/DailyRewardImage"; }
std::string DayHolder(int day) { return "Day" + std::to_string(day) + "Holder/AnimationHolder"; }
// An exact comparison with alpha included, so a half-faded white does not pass.
bool White(const platform::Color& c) { return c.r == 1.0f && c.g == 1.0f && c.b == 1.0f && c.a == 1.0f; }

class DailyRewardsTest : public gwtest::MainSceneFixture {
protected:
    // The player left on `left` with the cycle at `levelReward` (none: never rewarded).
    void LeftOn(const DateTime& left, std::optional<int> levelReward) {
        prefs().SetString(DailyRewards::kLeavingTimeKey, left.ToString());
        // With no value the key stays absent instead of holding 0, which sets up a player who has
        // a leaving time but no cycle day.
        if (levelReward) prefs().SetInt(DailyRewards::kLevelRewardKey, *levelReward);
    }
    bool PanelArrived() { return Playing(kPanel, DailyRewards::kArrivalClip); }
    bool PanelLeaving() { return Playing(kPanel, DailyRewards::kDepartingClip); }
    // std::stoi throws when the text does not start with a number, so an emptied counter fails the
    // test instead of reading as 0.
    int CounterValue() { return std::stoi(TextOf(kCounter)); }
};

TEST_F(DailyRewardsTest, TheFirstStartStoresDayZeroAndShowsNothing) {
    Open(kJuly1Morning);
    EXPECT_FALSE(PanelArrived());
    EXPECT_TRUE(prefs().HasKey(DailyRewards::kLevelRewardKey));
    // The default of -1 tells a stored zero from a missing key.
    EXPECT_EQ(prefs().GetInt(DailyRewards::kLevelRewardKey, -1), 0);
}

TEST_F(DailyRewardsTest, AnUnreadableLeavingTimeShowsAndStoresNothing) {
    // Unlike a first start, this stores no day zero: a leaving time that is present but cannot be
    // parsed ends the reward before the cycle day is written.
    prefs().SetString(DailyRewards::kLeavingTimeKey, "yesterday evening");
    Open(kJuly1Morning);
    EXPECT_FALSE(PanelArrived());
    EXPECT_FALSE(prefs().HasKey(DailyRewards::kLevelRewardKey));
}

TEST_F(DailyRewardsTest, ASameDayVisitOrAClockSetBackShowsAndWritesNothing) {
    // 20 July lies after the clock's 1 July, yet it is classed as the same day, since the month
    // matches and today's day number is not the higher one.
    for (const DateTime& left : {DateTime{2026, 7, 1, 8, 0, 0}, DateTime{2026, 7, 20, 8, 0, 0}}) {
        SCOPED_TRACE(left.ToString());
        NewProcess();
        prefs().DeleteAll();
        LeftOn(left, 3);
        Open(kJuly1Morning);
        EXPECT_FALSE(PanelArrived());
        EXPECT_EQ(prefs().GetInt(DailyRewards::kLevelRewardKey), 3);
        // The visit itself leaves the leaving time alone; a pause or a quit is what rewrites it.
        EXPECT_EQ(prefs().GetString(DailyRewards::kLeavingTimeKey), left.ToString());
    }
}

struct DayReached {
    const char* what;
    std::optional<int> stored;
    DateTime left;
    // The cycle day from 1 to 6 that the visit must reach.
    int day;
};

TEST_F(DailyRewardsTest, AReachedDayBringsThePanelWithThatDayMarkedAndStoresIt) {
    // The clock stands at 1 July for each row, so 30 June is a next day and 29 June a broken run:
    // a stored 3 gives 4 in the first case and 1 in the second. Stored days outside the cycle, 9
    // and -4, come back as 1.
    const std::vector<DayReached> cases{
        {"first reward", std::nullopt, kJune30Evening, 1},
        {"next day", 3, kJune30Evening, 4},
        {"after the sixth day", 6, kJune30Evening, 1},
        {"a two-day gap", 3, DateTime{2026, 6, 29, 21, 0, 0}, 1},
        {"a damaged day above six", 9, kJune30Evening, 1},
        {"a damaged day below zero", -4, kJune30Evening, 1},
    };
    for (const DayReached& c : cases) {
        SCOPED_TRACE(c.what);
        NewProcess();
        prefs().DeleteAll();
        LeftOn(c.left, c.stored);
        Open(kJuly1Morning);
        EXPECT_TRUE(PanelArrived());
        EXPECT_TRUE(Playing(DayHolder(c.day), "DailyRewardDay"));
        // All six images are looked at, so a second marked day fails just as a missing one does.
        for (int day = 1; day <= 6; ++day) {
            EXPECT_EQ(White(Object(DayImage(day)).GetComponent<platform::Image>()->color), day == c.day) << day;
        }
        // Stored as the panel arrives, before any press, and the static value must agree with the
        // store.
        EXPECT_EQ(prefs().GetInt(DailyRewards::kLevelRewardKey), c.day);
        EXPECT_EQ(DailyRewards::LevelReward, c.day);
    }
}

TEST_F(DailyRewardsTest, ADayLeftUncollectedIsUsedUp) {
    // Day 3 is reached and stored on 1 July although it is not collected. The pause writes 1 July
    // as the leaving time, so 2 July is a next day and moves on to 4 instead of offering 3 again.
    LeftOn(kJune30Evening, 2);
    Open(kJuly1Morning);
    h().Pause();
    NewProcess();
    Open(DateTime{2026, 7, 2, 9, 0, 0});
    EXPECT_EQ(prefs().GetInt(DailyRewards::kLevelRewardKey), 4);
}

TEST_F(DailyRewardsTest, CollectingCountsTheStarsUpInTenthsThenShowsTheBadgeAndLeaves) {
    for (int day = 1; day <= 5; ++day) {
        SCOPED_TRACE(day);
        // The stored day - 1 advances to day, and days 1 to 5 pay a hundred times their number.
        const int amount = 100 * day;
        NewProcess();
        prefs().DeleteAll();
        StorePurse(100);
        LeftOn(kJune30Evening, day - 1);
        Open(kJuly1Morning);
        ASSERT_EQ(TextOf(kCounter), "100");

        // Frames of 0.01 s are shorter than the time between two counter steps, so each step is
        // caught and its spacing can be counted in frames.
        h().SetFrameTime(1.0f / 100.0f);
        Click(kCollect);
        // Paid and saved at the press; the counter rises from the old balance.
        EXPECT_EQ(gw::Shop::stars, 100 + amount);
        EXPECT_EQ(StoredPurse().stars, 100 + amount);
        // The first tenth is already on the counter when the press returns, so the list starts
        // there and not at the old balance: on day 2 it starts with 120.
        std::vector<int> shown{CounterValue()};
        std::vector<int> framesBetween;
        int frames = 0;
        // The limit of 200 frames lets a stalled counter fail the comparison below instead of
        // hanging the test.
        for (int frame = 0; frame < 200 && shown.back() < 100 + amount; ++frame) {
            h().RunFrames(1);
            ++frames;
            if (CounterValue() == shown.back()) continue;
            shown.push_back(CounterValue());
            framesBetween.push_back(frames);
            frames = 0;
        }
        std::vector<int> tenths;
        // For day 3 this gives 130, 160 and so on up to 400. The amounts are multiples of 100, so
        // the division leaves no remainder.
        for (int k = 1; k <= 10; ++k) tenths.push_back(100 + k * amount / 10);
        EXPECT_EQ(shown, tenths);
        for (int gap : framesBetween) EXPECT_TRUE(gap == 7 || gap == 8) << gap << " frames of 0.01 s";

        // A marker text: it must survive the wait and be gone once the badge is rewritten.
        Object("AvailablePurchases").GetComponent<platform::Text>()->text = "stale";
        // One last step time of 0.07 s plus 0.15 s falls short of the 0.2 s wait; the 0.1 s run
        // below passes it.
        h().Run(0.07f + 0.15f);
        EXPECT_FALSE(PanelLeaving()) << "the badge and the departure wait 0.2 s";
        EXPECT_EQ(TextOf("AvailablePurchases"), "stale");
        h().Run(0.1f);
        EXPECT_TRUE(PanelLeaving());
        EXPECT_NE(TextOf("AvailablePurchases"), "stale");
        // A new player's 200 stars pay eight of the first upgrades, 600 all twelve.
        if (day == 1) {
            EXPECT_EQ(TextOf("AvailablePurchases"), "8");
        } else if (day == 5) {
            EXPECT_EQ(TextOf("AvailablePurchases"), "12");
        }
        EXPECT_EQ(TextOf(kCounter), std::to_string(100 + amount));
    }
}

TEST_F(DailyRewardsTest, CollectingTwicePaysOnce) {
    StorePurse(0);
    LeftOn(kJune30Evening, 4);
    Open(kJuly1Morning);
    Click(kCollect);
    // Day 5 pays 500 into an empty purse, so a second payment would show as 1000.
    Click(kCollect);
    h().Run(2.0f);
    EXPECT_EQ(gw::Shop::stars, 500);
    EXPECT_EQ(StoredPurse().stars, 500);
}

TEST_F(DailyRewardsTest, ASixthDayWithNoWeaponBoughtPaysAThousandStars) {
    StorePurse(50);
    // With a weapon bought, a stored count of 2 would give three charges. With none bought the
    // prize is stars, so the purse goes from 50 to 1050.
    prefs().SetInt(DailyRewards::kSixDayCountKey, 2);
    LeftOn(kJune30Evening, 5);
    Open(kJuly1Morning);
    Click(kCollect);
    EXPECT_EQ(TextOf("SixDayCountText"), "1000x");
    EXPECT_EQ(CounterValue(), 150) << "steps of a hundred";
    EXPECT_EQ(StoredPurse().stars, 1050);
    EXPECT_EQ(prefs().GetInt(DailyRewards::kSixDayCountKey), 3) << "the charge count still advances";
    // Nine counter steps remain and then the 0.2 s wait; 1.1 s is enough for both.
    h().Run(1.1f);
    EXPECT_EQ(TextOf(kCounter), "1050");
    EXPECT_TRUE(PanelLeaving());
}

TEST_F(DailyRewardsTest, ASixthDayWithOnlyTeslaGivesOneTwoThreeFourFourCharges) {
    StorePurse(0);
    // The store is not cleared between visits, so the count carries over: absent gives 1, then 2,
    // 3, 4 and 4 again. The purse keeps its charges too, and the total runs 1, 3, 6, 10, 14.
    const std::vector<int> charges{1, 2, 3, 4, 4};
    int total = 0;
    for (std::size_t visit = 0; visit < charges.size(); ++visit) {
        SCOPED_TRACE(visit);
        NewProcess();
        // Tesla as the only bought weapon leaves a single candidate, so the prize is known in
        // advance.
        gw::WriteUpgradeRecord(prefs(), gw::UpgradeLevels{.teslaLvl = 1});
        // The previous visit stored day 6, so the cycle has to be put back to 5 for another sixth
        // day.
        LeftOn(kJune30Evening, 5);
        Open(kJuly1Morning);
        EXPECT_EQ(TextOf("Day6Holder/AnimationHolder/RewardText"), std::to_string(charges[visit]) + "x");
        Click(kCollect);
        total += charges[visit];
        EXPECT_EQ(TextOf("SixDayCountText"), std::to_string(charges[visit]) + "x");
        EXPECT_EQ(Object("PowerUp").GetComponent<platform::Image>()->sprite, "WeaponTesla");
        EXPECT_EQ(StoredPurse().tesla, total);
        EXPECT_EQ(StoredPurse().stars, 0);
        EXPECT_EQ(prefs().GetInt(DailyRewards::kSixDayCountKey), charges[visit]);
        EXPECT_TRUE(Playing("PowerUpCollect/AnimationHolder", "PowerUpCollect"));
        h().Run(1.9f);
        EXPECT_FALSE(PanelLeaving());
        h().Run(0.15f);
        EXPECT_TRUE(PanelLeaving()) << "away 2 s after the press";
    }
}

TEST_F(DailyRewardsTest, AStoredChargeCountOfSevenStaysSeven) {
    StorePurse(0);
    prefs().SetInt(DailyRewards::kSixDayCountKey, 7);
    LeftOn(kJune30Evening, 5);
    // NewProcess leaves the preferences in place, so the count of 7 and the leaving time written
    // above still hold when the scene opens.
    NewProcess();
    gw::WriteUpgradeRecord(prefs(), gw::UpgradeLevels{.bombLvl = 2});
    Open(kJuly1Morning);
    EXPECT_EQ(TextOf("Day6Holder/AnimationHolder/RewardText"), "7x");
    // Kept for comparison: the seven charges are paid in full, while this label stays as it was.
    const std::string before = TextOf("SixDayCountText");
    Click(kCollect);
    EXPECT_EQ(StoredPurse().bomb, 7);
    EXPECT_EQ(TextOf("SixDayCountText"), before) << "only 1x to 4x are written";
    EXPECT_EQ(prefs().GetInt(DailyRewards::kSixDayCountKey), 7);
}

TEST_F(DailyRewardsTest, PauseAndQuitWriteTheLeavingTimeAndResumeWritesNothing) {
    Open(kJuly1Morning);
    // One second of frames moves the clock to 9:00:01, which the stored text must show with the
    // month first, no leading zeros and a twelve-hour clock.
    h().Run(1.0f);
    h().Pause();
    const std::string paused = prefs().GetString(DailyRewards::kLeavingTimeKey);
    EXPECT_EQ(paused, "7/1/2026 9:00:01 AM");
    // The clock jumps while the game is paused, so a write on resume would store 3:30 PM and show
    // as a difference. The quit below then writes that time.
    h().SetClock(DateTime{2026, 7, 1, 15, 30, 0});
    h().Resume();
    EXPECT_EQ(prefs().GetString(DailyRewards::kLeavingTimeKey), paused);
    h().Quit();
    EXPECT_EQ(prefs().GetString(DailyRewards::kLeavingTimeKey), "7/1/2026 3:30:00 PM");
}

TEST(StarCountUp, EndsOnItsTargetAndAtOnceOnAnUnreadableCounter) {
    // The whole text must be a number: this one is refused although it starts with 12.
    EXPECT_FALSE(gw::StarCountUp::From("12 stars", 100));
    EXPECT_FALSE(gw::StarCountUp::From("", 100));

    // An amount that is no multiple of ten stops on the target, never past it.
    gw::StarCountUp odd = *gw::StarCountUp::From("0", 105);
    int steps = 0;
    // The step is 105 / 10 = 10 in whole numbers. Ten steps reach 100, and the eleventh would give
    // 110 but stops on 105.
    while (!odd.done()) {
        odd.Advance();
        ++steps;
    }
    EXPECT_EQ(odd.current, 105);
    EXPECT_EQ(steps, 11);

    EXPECT_TRUE(gw::StarCountUp::From("40", 0)->done());
    EXPECT_TRUE(gw::StarCountUp::From("40", 5)->done()) << "a step of 0 would never arrive";

    // Near the top of int the balance holds there instead of wrapping.
    gw::StarCountUp high = *gw::StarCountUp::From(std::to_string(INT_MAX - 30), 500);
    // INT_MAX - 30 plus 500 does not fit an int, so the target is held at the maximum. A step of
    // 50 is also more than the 30 left, so advancing has to stop at the target without first
    // overflowing.
    EXPECT_EQ(high.target, INT_MAX);
    while (!high.done()) high.Advance();
    EXPECT_EQ(high.current, INT_MAX);
}

}  // namespace
