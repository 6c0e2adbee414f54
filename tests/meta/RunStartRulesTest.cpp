/*
 * Pins down the functions that decide how a run starts: the boss levels, the price of a
 * checkpoint, the steps in which a payment is counted down, the play count and the scene drawn.
 * They need no scene; whatever they change, such as the preferences, the bag or the minimal scene,
 * is passed in by the caller.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "core/stage/StageBag.h"
#include "meta/RunStartRules.h"
#include "platform/Preferences.h"
#include "platform/RandomSource.h"

namespace {

// The same stage goes through two rules, and the expected levels differ between them.
struct BossCase {
    int stage;
    std::array<int, 3> map;     // plane, ship, tank
    std::array<int, 3> button;
};

std::array<int, 3> Levels(const gw::RunStart& start) {
    return {start.bossPlaneLevel, start.bossShipLevel, start.bossTankLevel};
}

// On the map the levels rise one at a time, plane first: stage 5 gives 3, 2, 2. The button lifts
// the three together at stages 4 and 7, so stage 5 gives 2, 2, 2. Both stay within 1 and 3, while
// the stage itself is passed through unchanged, even -3.
TEST(RunStartRules, BossLevelsByTheMapsTableAndByTheButtonsBands) {
    const std::vector<BossCase> cases{
        {-3, {1, 1, 1}, {1, 1, 1}}, {1, {1, 1, 1}, {1, 1, 1}}, {2, {2, 1, 1}, {1, 1, 1}},
        {3, {2, 2, 1}, {1, 1, 1}},  {4, {2, 2, 2}, {2, 2, 2}}, {5, {3, 2, 2}, {2, 2, 2}},
        {6, {3, 3, 2}, {2, 2, 2}},  {7, {3, 3, 3}, {3, 3, 3}}, {26, {3, 3, 3}, {3, 3, 3}},
    };
    for (const BossCase& c : cases) {
        SCOPED_TRACE(c.stage);
        EXPECT_EQ(Levels(gw::MapRunStart(c.stage)), c.map);
        EXPECT_EQ(Levels(gw::CheckpointButtonRunStart(c.stage)), c.button);
        EXPECT_EQ(gw::MapRunStart(c.stage).stage, c.stage);
        EXPECT_EQ(gw::CheckpointButtonRunStart(c.stage).stage, c.stage);
    }
}

// The price is (stage - 1) * 200, so stage 5 costs 800.
TEST(RunStartRules, CheckpointPriceIsTwoHundredPerStageAfterTheFirst) {
    EXPECT_EQ(gw::CheckpointPrice(1), 0);
    EXPECT_EQ(gw::CheckpointPrice(5), 800);
    EXPECT_EQ(gw::CheckpointPrice(26), 5000);
    EXPECT_EQ(gw::CheckpointPrice(28), 5400);
    // No price at all, which differs from the 0 that makes stage one free.
    EXPECT_EQ(gw::CheckpointPrice(0), std::nullopt);
    EXPECT_EQ(gw::CheckpointPrice(INT_MIN), std::nullopt);
    // The product would overflow an int, so it stops at the largest value.
    EXPECT_EQ(gw::CheckpointPrice(INT_MAX), INT_MAX);
}

TEST(RunStartRules, CountDownStepsATenthAndEndsOnReachingOrPassing) {
    EXPECT_EQ(gw::CountDownStep(-800), -80);
    // The division drops the remainder: -805 gives -80, which is why the end test also has to
    // accept a passed target.
    EXPECT_EQ(gw::CountDownStep(-805), -80);
    EXPECT_EQ(gw::CountDownStep(0), 0);
    EXPECT_TRUE(gw::CountDownDone(100, 100, -10));
    EXPECT_TRUE(gw::CountDownDone(95, 100, -10));   // passed
    EXPECT_FALSE(gw::CountDownDone(110, 100, -10));
    // A step of 0 would never reach the target, so the count ends at once.
    EXPECT_TRUE(gw::CountDownDone(0, 100, 0));      // nothing to count
    EXPECT_TRUE(gw::CountDownDone(105, 100, 10));
}

// The second argument is the count so far; the result is both stored and returned.
TEST(RunStartRules, ThePlayCountSaturates) {
    platform::Preferences prefs;
    EXPECT_EQ(gw::CountPlay(prefs, 0), 1);
    EXPECT_EQ(prefs.GetInt(gw::kNumOfPlaysKey), 1);
    EXPECT_EQ(gw::CountPlay(prefs, INT_MAX), INT_MAX);
    EXPECT_EQ(prefs.GetInt(gw::kNumOfPlaysKey), INT_MAX);
}

// The first filling holds scenes 2 to 7, the second 1 to 7. The minimal scene goes from 0 to 2 and
// then to 1 as the bag is filled.
TEST(RunStartRules, TheFirstSixDrawsNeverGiveSceneOneThenTheBagRefills) {
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        SCOPED_TRACE(seed);
        platform::RandomSource random(seed);
        gw::StageBag bag;
        int minimal = 0;
        std::vector<int> drawn;
        for (int i = 0; i < 6; ++i) drawn.push_back(gw::DrawCheckpointScene(bag, minimal, -1, random));
        EXPECT_EQ(minimal, 2);
        // The order of the draws depends on the seed, so only the set is compared.
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn, (std::vector<int>{2, 3, 4, 5, 6, 7}));
        const int seventh = gw::DrawCheckpointScene(bag, minimal, -1, random);
        EXPECT_EQ(minimal, 1);
        EXPECT_GE(seventh, 1);
        EXPECT_LE(seventh, 7);
        // Seven scenes were put in and one was drawn.
        EXPECT_EQ(bag.entries().size(), 6u);
    }
}

}  // namespace
