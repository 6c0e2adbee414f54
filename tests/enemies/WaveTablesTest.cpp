#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "enemies/GroundEnemiesActivationRules.h"
#include "enemies/SetEnemyWaveRules.h"
#include "platform/RandomSource.h"
#include "tests/ParamNames.h"

namespace gw {
// So a wrong range reads as "6 to 15" rather than as bytes.
void PrintTo(const NumberRange& range, std::ostream* out) {
    if (range.empty()) {
        *out << "none";
    } else {
        *out << range.first << " to " << range.last;
    }
}
}  // namespace gw

namespace {

using gw::NumberRange;
using gw::WaveChoice;
using gw::WaveDraw;

constexpr NumberRange kNone{};
constexpr NumberRange kBasicOnly{1, 1};
constexpr NumberRange kTwoLevels{1, 2};
constexpr NumberRange kThreeLevels{1, 3};

// ---------------------------------------------------------------- ranges by stage and terrain count

struct DrawCase {
    int stage;
    int terrains;
    WaveDraw expected;
};

void PrintTo(const DrawCase& c, std::ostream* os) { *os << "stage " << c.stage << ", terrain count " << c.terrains; }

class WaveDrawTable : public ::testing::TestWithParam<DrawCase> {};

TEST_P(WaveDrawTable, GivesTheRangesOfTheStageAndTerrainCount) {
    const DrawCase& c = GetParam();
    const std::optional<WaveDraw> draw = gw::WaveDrawFor(c.stage, c.terrains);
    ASSERT_TRUE(draw.has_value());
    EXPECT_EQ(draw->level, c.expected.level);
    EXPECT_EQ(draw->basic, c.expected.basic);
    EXPECT_EQ(draw->intermediate, c.expected.intermediate);
    EXPECT_EQ(draw->advanced, c.expected.advanced);
}

INSTANTIATE_TEST_SUITE_P(
    EarlyInTheStage, WaveDrawTable,
    ::testing::Values(DrawCase{1, 0, {kBasicOnly, {1, 5}, kNone, kNone}},
                      DrawCase{2, 2, {kBasicOnly, {1, 5}, kNone, kNone}},
                      DrawCase{3, 1, {kBasicOnly, {1, 8}, kNone, kNone}},
                      DrawCase{6, 0, {kBasicOnly, {1, 11}, kNone, kNone}},
                      DrawCase{7, 2, {kBasicOnly, {1, 14}, kNone, kNone}},
                      DrawCase{10, 0, {kBasicOnly, {1, 17}, kNone, kNone}},
                      DrawCase{11, 1, {kBasicOnly, {1, 20}, kNone, kNone}},
                      DrawCase{13, 0, {kBasicOnly, {1, 24}, kNone, kNone}},
                      DrawCase{40, 2, {kBasicOnly, {1, 24}, kNone, kNone}}),
                         test_names::FromPrinted{});

INSTANTIATE_TEST_SUITE_P(
    MiddleOfTheStage, WaveDrawTable,
    ::testing::Values(DrawCase{1, 3, {kTwoLevels, {6, 15}, {1, 5}, kNone}},
                      DrawCase{2, 6, {kTwoLevels, {12, 15}, {1, 5}, kNone}},
                      DrawCase{4, 6, {kTwoLevels, {12, 17}, {1, 5}, kNone}},
                      DrawCase{5, 4, {kTwoLevels, {8, 19}, {1, 7}, kNone}},
                      DrawCase{8, 5, {kTwoLevels, {10, 20}, {1, 10}, kNone}},
                      DrawCase{9, 3, {kThreeLevels, {6, 21}, {1, 13}, {1, 2}}},
                      DrawCase{12, 6, {kThreeLevels, {12, 22}, {1, 8}, {1, 4}}},
                      DrawCase{13, 4, {kThreeLevels, {8, 24}, {1, 20}, {1, 5}}}),
                         test_names::FromPrinted{});

INSTANTIATE_TEST_SUITE_P(
    EndOfTheStage, WaveDrawTable,
    ::testing::Values(DrawCase{1, 7, {kTwoLevels, {5, 24}, {1, 5}, kNone}},
                      DrawCase{3, 8, {kTwoLevels, {14, 24}, {1, 8}, kNone}},
                      DrawCase{6, 7, {kThreeLevels, {17, 24}, {1, 11}, {1, 5}}},
                      DrawCase{7, 8, {kThreeLevels, {20, 24}, {1, 14}, {1, 6}}},
                      DrawCase{10, 7, {kThreeLevels, {23, 24}, {1, 17}, {4, 7}}},
                      DrawCase{12, 8, {kThreeLevels, {18, 24}, {4, 19}, {5, 8}}},
                      DrawCase{14, 7, {kThreeLevels, {19, 24}, {5, 22}, {6, 10}}}),
                         test_names::FromPrinted{});

TEST(WaveDrawRules, NothingIsDrawnAfterTerrainCountEight) {
    for (int stage : {1, 5, 13}) {
        for (int terrains : {9, 10, 15}) EXPECT_FALSE(gw::WaveDrawFor(stage, terrains).has_value()) << terrains;
    }
}

TEST(WaveDrawRules, EveryDrawableNumberHasATemplate) {
    // The content builds templates 1..count of each level; no table may reach past them.
    const std::map<int, int> counts{{gw::kWaveLevelBasic, gw::kBasicWaveCount},
                                    {gw::kWaveLevelIntermediate, gw::kIntermediateWaveCount},
                                    {gw::kWaveLevelAdvanced, gw::kAdvancedWaveCount}};
    for (int stage = 1; stage <= 16; ++stage) {
        for (int terrains = 0; terrains <= gw::kLastDrawingTerrainCount; ++terrains) {
            const WaveDraw draw = *gw::WaveDrawFor(stage, terrains);
            for (int level = draw.level.first; level <= draw.level.last; ++level) {
                const NumberRange numbers = draw.NumbersOf(level);
                EXPECT_GE(numbers.size(), 2) << "stage " << stage << " count " << terrains << " level " << level;
                EXPECT_GE(numbers.first, 1);
                EXPECT_LE(numbers.last, counts.at(level));
            }
        }
    }
}

// ---------------------------------------------------------------- the draw

struct Outcomes {
    std::map<int, std::set<int>> numbersByLevel;
    int repeats = 0;
};

Outcomes DrawMany(int stage, int terrains, int previous, int draws) {
    platform::RandomSource random(7u + static_cast<unsigned>(stage * 31 + terrains));
    const WaveDraw draw = *gw::WaveDrawFor(stage, terrains);
    Outcomes out;
    for (int i = 0; i < draws; ++i) {
        const WaveChoice choice = gw::DrawWave(draw, previous, random);
        out.numbersByLevel[choice.level].insert(choice.number);
        if (choice.number == previous) ++out.repeats;
        previous = choice.number;
    }
    return out;
}

std::set<int> Numbers(int first, int last) {
    std::set<int> all;
    for (int n = first; n <= last; ++n) all.insert(n);
    return all;
}

TEST(WaveDrawing, StageOneStartIsABasicWaveOneToFiveNeverTheOneBefore) {
    const Outcomes out = DrawMany(1, 0, 3, 2000);
    EXPECT_EQ(out.repeats, 0);
    ASSERT_EQ(out.numbersByLevel.size(), 1u);
    EXPECT_EQ(out.numbersByLevel.at(gw::kWaveLevelBasic), Numbers(1, 5));
}

TEST(WaveDrawing, StageFourTerrainSixIsEitherLevelWithEqualChance) {
    platform::RandomSource random(11);
    const WaveDraw draw = *gw::WaveDrawFor(4, 6);
    std::map<int, int> levels;
    std::map<int, std::set<int>> numbers;
    int previous = 0;
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) {
        const WaveChoice choice = gw::DrawWave(draw, previous, random);
        ++levels[choice.level];
        numbers[choice.level].insert(choice.number);
        ASSERT_NE(choice.number, previous);
        previous = choice.number;
    }
    EXPECT_EQ(numbers[gw::kWaveLevelBasic], Numbers(12, 17));
    EXPECT_EQ(numbers[gw::kWaveLevelIntermediate], Numbers(1, 5));
    EXPECT_NEAR(levels[gw::kWaveLevelBasic], kDraws / 2, kDraws / 20);
}

TEST(WaveDrawing, StageTwelveEndBringsAllThreeLevels) {
    for (int terrains : {7, 8}) {
        const Outcomes out = DrawMany(12, terrains, 0, 3000);
        EXPECT_EQ(out.repeats, 0);
        ASSERT_EQ(out.numbersByLevel.size(), 3u);
        EXPECT_EQ(out.numbersByLevel.at(gw::kWaveLevelBasic), Numbers(18, 24));
        EXPECT_EQ(out.numbersByLevel.at(gw::kWaveLevelIntermediate), Numbers(4, 19));
        EXPECT_EQ(out.numbersByLevel.at(gw::kWaveLevelAdvanced), Numbers(5, 8));
    }
}

TEST(WaveDrawing, ThePreviousNumberIsSharedAcrossLevels) {
    // A basic 2 drawn last rules out the advanced 2 as well: only 1 is left.
    platform::RandomSource random(3);
    const WaveDraw twoAdvanced{.level = {gw::kWaveLevelAdvanced, gw::kWaveLevelAdvanced},
                               .basic = kNone,
                               .intermediate = kNone,
                               .advanced = {1, 2}};
    for (int i = 0; i < 50; ++i) EXPECT_EQ(gw::DrawWave(twoAdvanced, 2, random).number, 1);
}

TEST(WaveDrawing, ANumberOutsideTheRangeExcludesNothing) {
    platform::RandomSource random(5);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) seen.insert(gw::DrawNumberExcept({14, 17}, 3, random));
    EXPECT_EQ(seen, Numbers(14, 17));
}

TEST(WaveDrawing, ARangeOfOneNumberGivesItEvenWhenItWasDrawnLast) {
    // No retry loop to spin: the only number comes out again.
    platform::RandomSource random(5);
    EXPECT_EQ(gw::DrawNumberExcept({9, 9}, 9, random), 9);
}

// ---------------------------------------------------------------- template paths

TEST(WavePaths, SpellTheLevelAndTheNumber) {
    struct Case {
        int level;
        int number;
        const char* path;
    };
    for (const Case& c : {Case{gw::kWaveLevelBasic, 7, "EnemyWaves/Basic/EnemyWaveBasic7"},
                          Case{gw::kWaveLevelIntermediate, 22, "EnemyWaves/Intermediate/EnemyWaveIntermediate22"},
                          Case{gw::kWaveLevelAdvanced, 10, "EnemyWaves/Advanced/EnemyWaveAdvanced10"},
                          // A point that never drew reads as advanced.
                          Case{gw::kWaveLevelNone, 17, "EnemyWaves/Advanced/EnemyWaveAdvanced17"}}) {
        EXPECT_EQ(gw::WaveTemplatePath(c.level, c.number), c.path);
    }
}

// ---------------------------------------------------------------- recoloured waves

TEST(RecolouredWaves, OnlyThePlainGoblinWaves) {
    std::set<int> basic;
    std::set<int> intermediate;
    std::set<int> advanced;
    for (int n = 0; n <= 30; ++n) {
        if (gw::WaveIsRecoloured(gw::kWaveLevelBasic, n)) basic.insert(n);
        if (gw::WaveIsRecoloured(gw::kWaveLevelIntermediate, n)) intermediate.insert(n);
        if (gw::WaveIsRecoloured(gw::kWaveLevelAdvanced, n)) advanced.insert(n);
    }
    std::set<int> expectedBasic = Numbers(1, 16);
    expectedBasic.insert(24);
    EXPECT_EQ(basic, expectedBasic);
    EXPECT_EQ(intermediate, (std::set<int>{6, 7, 8, 10}));
    EXPECT_EQ(advanced, (std::set<int>{2}));
    EXPECT_FALSE(gw::WaveIsRecoloured(gw::kWaveLevelIntermediate, 9));
}

// ---------------------------------------------------------------- ground groups

struct GroundCase {
    int terrains;
    int groupSize;
    NumberRange expected;
};

void PrintTo(const GroundCase& c, std::ostream* os) { *os << c.terrains << " passed, group of " << c.groupSize; }

class GroundCountTable : public ::testing::TestWithParam<GroundCase> {};

TEST_P(GroundCountTable, DependsOnTerrainCountAndGroupSize) {
    const GroundCase& c = GetParam();
    const std::optional<NumberRange> range = gw::GroundCountRange(c.terrains, c.groupSize);
    ASSERT_TRUE(range.has_value());
    EXPECT_EQ(*range, c.expected) << "count " << c.terrains << " size " << c.groupSize;
}

INSTANTIATE_TEST_SUITE_P(Ranges, GroundCountTable,
                         ::testing::Values(GroundCase{0, 6, {2, 2}}, GroundCase{2, 9, {2, 3}},
                                           GroundCase{1, 12, {2, 5}}, GroundCase{3, 8, {3, 3}},
                                           GroundCase{4, 10, {3, 4}}, GroundCase{6, 11, {3, 4}},
                                           GroundCase{7, 3, {2, 2}}, GroundCase{8, 10, {2, 9}}),
                         test_names::FromPrinted{});

TEST(GroundCount, AboveTerrainCountEightNothingIsDrawn) {
    EXPECT_FALSE(gw::GroundCountRange(9, 10).has_value());
}

TEST(GroundCount, AGroupOfTenAtTerrainCountFourSwitchesOnThreeOrFour) {
    platform::RandomSource random(21);
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) seen.insert(gw::DrawGroundCount(*gw::GroundCountRange(4, 10), 10, random));
    EXPECT_EQ(seen, (std::set<int>{3, 4}));
}

TEST(GroundCount, EveryDrawStaysWithinTheGroupEvenWhenItIsShort) {
    platform::RandomSource random(21);
    for (int terrains = 0; terrains <= gw::kLastDrawingTerrainCount; ++terrains) {
        for (int size = 1; size <= 12; ++size) {
            for (int i = 0; i < 40; ++i) {
                const int count = gw::DrawGroundCount(*gw::GroundCountRange(terrains, size), size, random);
                EXPECT_GE(count, 0);
                EXPECT_LE(count, size) << "count " << terrains << " size " << size;
            }
        }
    }
    // A group of 4 early in the stage has an empty range (2 to 1): it gets the lower bound.
    EXPECT_EQ(gw::DrawGroundCount(*gw::GroundCountRange(0, 4), 4, random), 2);
    EXPECT_EQ(gw::DrawGroundCount(*gw::GroundCountRange(3, 2), 2, random), 2);
}

}  // namespace
