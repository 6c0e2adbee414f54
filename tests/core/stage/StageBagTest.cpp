/*
 * Checks a bag that hands out stage scenes without repeats: the first filling holds 2 to 7, and
 * each later one 1 to 7 without the scene being left. Draw refills an empty bag, asks a picker for
 * a position and removes that entry. The tests pass a seeded random source for general properties
 * and a fixed function where the exact entry matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/stage/StageBag.h"
#include "platform/RandomSource.h"

namespace {

using gw::StageBag;

// Takes its argument by value, so the caller's order is left alone.
std::vector<int> Sorted(std::vector<int> values) {
    std::sort(values.begin(), values.end());
    return values;
}

// Empties the bag's first filling, leaving scene `leaving` every time.
void DrawFirstFilling(StageBag& bag, platform::RandomSource& random, int leaving) {
    // Six draws use up 2 to 7 exactly; a seventh would already start the refill that the callers
    // want to look at.
    for (int i = 0; i < 6; ++i) bag.Draw(leaving, random);
    ASSERT_TRUE(bag.entries().empty());
}

class StageBagByLeftScene : public ::testing::TestWithParam<int> {};

TEST_P(StageBagByLeftScene, FirstDrawComesFromTwoToSevenWhicheverSceneIsLeft) {
    const int leaving = GetParam();
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        platform::RandomSource random(seed);
        StageBag bag;
        const int drawn = bag.Draw(leaving, random);
        EXPECT_GE(drawn, 2);
        EXPECT_LE(drawn, 7);
        // The lowest scene of the filling: 2 at first, 1 from the refill on.
        EXPECT_EQ(bag.minimalLevel(), 2);
        EXPECT_EQ(bag.entries().size(), 5u);
        EXPECT_EQ(std::count(bag.entries().begin(), bag.entries().end(), drawn), 0);
    }
}

TEST_P(StageBagByLeftScene, RefillHoldsOneToSevenLessTheSceneBeingLeft) {
    const int leaving = GetParam();
    platform::RandomSource random(7);
    StageBag bag;
    DrawFirstFilling(bag, random, 1);

    const int drawn = bag.Draw(leaving, random);
    EXPECT_NE(drawn, leaving);
    EXPECT_EQ(bag.minimalLevel(), 1);
    std::vector<int> refill = bag.entries();
    // Putting the drawn scene back gives the filling as it was before the draw.
    refill.push_back(drawn);
    std::vector<int> expected;
    for (int index = 1; index <= 7; ++index) {
        if (index != leaving) expected.push_back(index);
    }
    EXPECT_EQ(Sorted(refill), expected);
}

// Range leaves out its end, so this runs scenes 1 to 7.
INSTANTIATE_TEST_SUITE_P(EveryStageScene, StageBagByLeftScene, ::testing::Range(1, 8),
                         [](const auto& row) { return "LeavingStageScene" + std::to_string(row.param); });

TEST(StageBag, FirstFillingGivesEachOfTwoToSevenOnce) {
    platform::RandomSource random(3);
    StageBag bag;
    std::vector<int> drawn;
    for (int i = 0; i < 6; ++i) drawn.push_back(bag.Draw(1, random));
    EXPECT_EQ(Sorted(drawn), (std::vector<int>{2, 3, 4, 5, 6, 7}));
}

TEST(StageBag, DrawTakesTheEntryAtThePickedPositionOfTheIncreasingFill) {
    StageBag bag;
    // Position 2 in 2, 3, 4, 5, 6, 7 is scene 4.
    const auto third = [](int count) {
        EXPECT_EQ(count, 6);
        return 2;
    };
    EXPECT_EQ(bag.Draw(1, third), 4);
    EXPECT_EQ(bag.entries(), (std::vector<int>{2, 3, 5, 6, 7}));

    // Empty it, then a refill leaving scene 5 is 1, 2, 3, 4, 6, 7 in that order.
    while (!bag.entries().empty()) bag.Draw(1, [](int) { return 0; });
    EXPECT_EQ(bag.Draw(5, [](int count) { return count - 1; }), 7);
    EXPECT_EQ(bag.entries(), (std::vector<int>{1, 2, 3, 4, 6}));
}

TEST(StageBag, DrawPositionIsRandom) {
    // Over many seeds every index of the first filling comes out first.
    std::set<int> firsts;
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        platform::RandomSource random(seed);
        StageBag bag;
        firsts.insert(bag.Draw(1, random));
    }
    EXPECT_EQ(firsts, (std::set<int>{2, 3, 4, 5, 6, 7}));
}

// Position 99 is held to the last entry, 7, and -4 to the first, 2.
TEST(StageBag, PickOutsideTheBagIsKeptInside) {
    StageBag bag;
    EXPECT_EQ(bag.Draw(1, [](int) { return 99; }), 7);
    EXPECT_EQ(bag.Draw(1, [](int) { return -4; }), 2);
}

}  // namespace
