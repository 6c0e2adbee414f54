/*
 * Checks a seeded random source for repeatable output, correct bounds and even spread. The sources
 * use fixed seeds, so a failure comes back with the same numbers on the next run. Integer ranges
 * are held to min inclusive and max exclusive, while float ranges may return both ends. The float
 * mapping is also called directly with chosen 24-bit draws, because its extreme inputs would turn
 * up too rarely in a random sequence.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/RandomSource.h"

namespace {

using platform::FloatFromDraw24;
using platform::RandomSource;

constexpr std::uint32_t kDraw24Max = (1u << 24) - 1u;

TEST(RandomSource, SameSeedGivesTheSameSequence) {
    RandomSource a(12345);
    RandomSource b(12345);
    for (int i = 0; i < 1000; ++i) {
        // The kinds of call are interleaved, so the sources stay in step only if each call uses up
        // the same amount of the sequence in both.
        ASSERT_EQ(a.NextUInt32(), b.NextUInt32());
        ASSERT_EQ(a.Range(-50, 50), b.Range(-50, 50));
        // Compared as bits, since == would let 0.0 and -0.0 pass as the same result.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(a.Range(-1.f, 1.f)), std::bit_cast<std::uint32_t>(b.Range(-1.f, 1.f)));
        ASSERT_EQ(std::bit_cast<std::uint32_t>(a.value()), std::bit_cast<std::uint32_t>(b.value()));
    }
}

TEST(RandomSource, SeedRestartsTheSequence) {
    RandomSource fresh(99);
    std::vector<std::uint32_t> expected;
    for (int i = 0; i < 64; ++i) expected.push_back(fresh.NextUInt32());

    // Starts from another seed and is ten draws in, so Seed must replace the whole state.
    RandomSource reused(1);
    for (int i = 0; i < 10; ++i) reused.NextUInt32();
    reused.Seed(99);
    for (std::uint32_t value : expected) ASSERT_EQ(reused.NextUInt32(), value);
}

TEST(RandomSource, DifferentSeedsGiveDifferentSequences) {
    // The last three seeds probe the 32-bit limit: if only the low half counted, 0x100000000 would
    // repeat seed 0 and the all-ones 64-bit seed would repeat 0xFFFFFFFF.
    const std::uint64_t seeds[] = {0, 1, 2, 0xFFFFFFFFull, 0x100000000ull, 0xFFFFFFFFFFFFFFFFull};
    std::map<std::vector<std::uint32_t>, std::uint64_t> seen;
    for (std::uint64_t seed : seeds) {
        RandomSource random(seed);
        std::vector<std::uint32_t> firsts;
        for (int i = 0; i < 4; ++i) firsts.push_back(random.NextUInt32());
        EXPECT_TRUE(seen.emplace(firsts, seed).second) << "seeds " << seed << " and " << seen[firsts] << " collide";
    }
}

// Pins the generator itself: recorded runs replay only while these hold, on
// every compiler and standard library.
TEST(RandomSource, KnownOutputsOfTheGenerator) {
    RandomSource zero;  // seed 0
    const std::uint32_t fromZero[] = {3737715805u, 2584255861u, 2876756834u, 3286328325u};
    for (std::uint32_t value : fromZero) EXPECT_EQ(zero.NextUInt32(), value);

    RandomSource seeded(20261227);
    const std::uint32_t fromSeeded[] = {171955473u, 669264486u, 1258110649u, 1729627338u};
    for (std::uint32_t value : fromSeeded) EXPECT_EQ(seeded.NextUInt32(), value);

    RandomSource dice(7);
    // Fixes the step from raw output to bounded integer as well, which could change while the raw
    // numbers above stay the same.
    const int rolls[] = {41, 36, 69, 83, 48, 24, 77, 7};
    for (int value : rolls) EXPECT_EQ(dice.Range(0, 100), value);
}

TEST(RandomIntRange, StaysInsideAndReachesBothEnds) {
    struct Case {
        int min;
        int max;
    };
    const Case cases[] = {{0, 1},   {0, 2},   {0, 6},          {1, 7},           {-5, -4},          {-3, 0},
                          {-10, 10}, {-7, 3}, {100, 1000},     {INT_MAX - 1, INT_MAX}, {INT_MIN, INT_MIN + 1},
                          {INT_MIN, INT_MIN + 3}, {INT_MAX - 3, INT_MAX}};
    RandomSource random(4242);
    for (const Case& c : cases) {
        const std::int64_t span = static_cast<std::int64_t>(c.max) - c.min;
        // At least 4000 draws, or 200 per possible value: 100 to 1000 has 900 values and gets
        // 180000 draws, so missing one by chance is practically ruled out.
        const std::int64_t draws = span * 200 > 4000 ? span * 200 : 4000;
        bool sawMin = false;
        bool sawLast = false;
        std::map<int, int> counts;
        for (std::int64_t i = 0; i < draws; ++i) {
            const int value = random.Range(c.min, c.max);
            ASSERT_GE(value, c.min) << "Range(" << c.min << ", " << c.max << ")";
            ASSERT_LT(value, c.max) << "Range(" << c.min << ", " << c.max << ")";
            sawMin = sawMin || value == c.min;
            sawLast = sawLast || value == c.max - 1;
            ++counts[value];
        }
        EXPECT_TRUE(sawMin) << "Range(" << c.min << ", " << c.max << ") never gave " << c.min;
        EXPECT_TRUE(sawLast) << "Range(" << c.min << ", " << c.max << ") never gave " << c.max - 1;
        EXPECT_EQ(static_cast<std::int64_t>(counts.size()), span) << "Range(" << c.min << ", " << c.max << ")";
    }
}

TEST(RandomIntRange, EmptyOrReversedRangeGivesMin) {
    struct Case {
        int min;
        int max;
    };
    // From INT_MAX to INT_MIN the difference overflows an int, so a reversed range cannot be
    // recognised by subtracting the ends as ints.
    const Case cases[] = {{5, 5}, {5, 4}, {0, 0}, {-3, -3}, {10, -10}, {INT_MAX, INT_MIN}, {INT_MIN, INT_MIN}};
    RandomSource random(1);
    for (const Case& c : cases) EXPECT_EQ(random.Range(c.min, c.max), c.min) << c.min << ", " << c.max;
}

TEST(RandomIntRange, SmallRangeIsEven) {
    RandomSource random(777);
    constexpr int kDraws = 60000;
    int counts[6] = {};
    for (int i = 0; i < kDraws; ++i) ++counts[random.Range(0, 6)];
    for (int face = 0; face < 6; ++face) {
        EXPECT_NEAR(counts[face], kDraws / 6, kDraws / 6 / 20) << "face " << face;  // within 5 %
    }
}

// A span of 3 * 2^30 is where taking the raw draw modulo the span would make
// the lowest third twice as likely as the others.
TEST(RandomIntRange, WideRangeIsUnbiased) {
    constexpr std::int64_t kThird = 1ll << 30;
    constexpr int kMin = INT_MIN;
    // Works out to 2^30. Of the 2^32 raw values, a plain modulo would fold the top 2^30 onto the
    // lowest third, giving it about 60000 of the 120000 draws; 40000 are expected, give or take
    // 1200.
    constexpr int kMax = static_cast<int>(static_cast<std::int64_t>(INT_MIN) + 3 * kThird);
    RandomSource random(31337);
    constexpr int kDraws = 120000;
    int thirds[3] = {};
    for (int i = 0; i < kDraws; ++i) {
        const int value = random.Range(kMin, kMax);
        ASSERT_LT(value, kMax);
        // The offset can reach 3 * 2^30 - 1, more than an int holds, so it is taken in 64 bits;
        // the check above keeps the index below 3.
        ++thirds[(static_cast<std::int64_t>(value) - kMin) / kThird];
    }
    for (int third = 0; third < 3; ++third) EXPECT_NEAR(thirds[third], kDraws / 3, kDraws / 100) << third;
}

TEST(RandomIntRange, FullIntRangeCoversBothSigns) {
    RandomSource random(2024);
    constexpr int kDraws = 40000;
    int quarters[4] = {};
    for (int i = 0; i < kDraws; ++i) {
        const int value = random.Range(INT_MIN, INT_MAX);
        ASSERT_NE(value, INT_MAX);
        // The top two bits of the 32-bit offset from INT_MIN pick the quarter: value 0 has offset
        // 2^31 and lands in quarter 2.
        ++quarters[(static_cast<std::int64_t>(value) - INT_MIN) >> 30];
    }
    for (int quarter = 0; quarter < 4; ++quarter) EXPECT_NEAR(quarters[quarter], kDraws / 4, kDraws / 50) << quarter;
}

TEST(RandomFloatRange, ExtremeDrawsLandExactlyOnTheEnds) {
    struct Case {
        float min;
        float max;
    };
    // From -FLT_MAX to FLT_MAX, max - min overflows to infinity, so the mapping cannot rest on
    // that difference. The last case is reversed: unlike an integer range it does not collapse to
    // min, but runs down from 3 to -2.
    const Case cases[] = {{0.f, 1.f},     {-1.f, 1.f},        {-0.1f, 0.3f},     {0.7f, 0.9f},    {1e-3f, 1e6f},
                          {-FLT_MAX, FLT_MAX}, {FLT_MIN, FLT_MAX}, {-100.f, -99.99f}, {5.f, 5.f},   {3.f, -2.f}};
    for (const Case& c : cases) {
        EXPECT_EQ(FloatFromDraw24(c.min, c.max, 0), c.min) << c.min << ", " << c.max;
        EXPECT_EQ(FloatFromDraw24(c.min, c.max, kDraw24Max), c.max) << c.min << ", " << c.max;
        const float lo = c.min < c.max ? c.min : c.max;
        const float hi = c.min < c.max ? c.max : c.min;
        float previous = c.min;
        // Keep these ascending, as each result is compared with the one before it.
        for (std::uint32_t draw : {1u, 2u, 1u << 12, 1u << 23, kDraw24Max - 2, kDraw24Max - 1}) {
            const float value = FloatFromDraw24(c.min, c.max, draw);
            EXPECT_GE(value, lo) << c.min << ", " << c.max << " draw " << draw;
            EXPECT_LE(value, hi) << c.min << ", " << c.max << " draw " << draw;
            // Larger draws move from min towards max, never back.
            if (c.min <= c.max) {
                EXPECT_GE(value, previous) << c.min << ", " << c.max << " draw " << draw;
            } else {
                EXPECT_LE(value, previous) << c.min << ", " << c.max << " draw " << draw;
            }
            previous = value;
        }
    }
}

TEST(RandomFloatRange, MiddleDrawIsTheMiddleAndHighBitsAreIgnored) {
    EXPECT_NEAR(FloatFromDraw24(0.f, 1.f, 1u << 23), 0.5f, 1e-6f);
    EXPECT_NEAR(FloatFromDraw24(-10.f, 10.f, 1u << 23), 0.f, 1e-5f);
    // Only the low 24 bits count: 1 << 24 acts as draw 0 and gives min, while 0xFFFFFFFF acts as
    // the largest draw and gives max.
    EXPECT_EQ(FloatFromDraw24(2.f, 4.f, 1u << 24), 2.f);
    EXPECT_EQ(FloatFromDraw24(2.f, 4.f, 0xFFFFFFFFu), 4.f);
}

TEST(RandomFloatRange, DrawsStayInsideTheRange) {
    RandomSource random(5);
    // Both start outside 0 to 1, so the first draw replaces them.
    float lowest = 2.f;
    float highest = -1.f;
    for (int i = 0; i < 20000; ++i) {
        const float value = random.Range(-0.25f, 0.75f);
        ASSERT_GE(value, -0.25f);
        ASSERT_LE(value, 0.75f);
        const float unit = random.value();
        ASSERT_GE(unit, 0.f);
        ASSERT_LE(unit, 1.f);
        lowest = unit < lowest ? unit : lowest;
        highest = unit > highest ? unit : highest;
    }
    // Spread over the whole interval, not bunched in part of it.
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
    EXPECT_EQ(random.Range(5.f, 5.f), 5.f);
}

}  // namespace
