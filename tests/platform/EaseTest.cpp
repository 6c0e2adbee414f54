/*
 * Checks the easing curves behind Evaluate and the way TweenProgress turns elapsed time into
 * progress. AllEases lists the curves under test and feeds the parameterized suites: endpoints,
 * clamping and scaling run on the whole table, the direction and range checks on the rows flagged
 * monotone. Curves that overshoot, bounce or shake have further tests for their shape, built on
 * evenly spaced samples from 0 to 1. The progress tests pair a table of single moments with
 * frame-by-frame runs, and the last one passes TweenProgress results on to Evaluate.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Ease.h"

namespace {

using platform::EaseType;
using platform::Evaluate;
using platform::LoopType;
using platform::TweenProgress;

// One row of the curve table. The name becomes part of the generated test name, so it must be
// unique and hold just letters, digits or underscores.
struct EaseInfo {
    EaseType type;
    const char* name;
    // True promises two things to EaseMonotoneTest: the curve never falls, and it stays within 0
    // to 1. Bounce keeps to the range but turns back, so its rows say false.
    bool monotone;
};

// GoogleTest finds this overload by argument-dependent lookup, so a failing case shows the curve's
// name instead of the raw bytes of the struct.
void PrintTo(const EaseInfo& e, std::ostream* os) { *os << e.name; }

// Rows must stand in enumerator order without gaps, since EveryEaseTypeIsInTheTable compares each
// row's index with its enum value. The table is a function-local static because the suites below
// read it while tests are being registered; it is built on the first call, whatever the order of
// static initialization.
const std::vector<EaseInfo>& AllEases() {
    static const std::vector<EaseInfo> eases = {
        {EaseType::Linear, "Linear", true},
        {EaseType::EaseInSine, "EaseInSine", true},
        {EaseType::EaseOutSine, "EaseOutSine", true},
        {EaseType::EaseInOutSine, "EaseInOutSine", true},
        {EaseType::EaseInQuad, "EaseInQuad", true},
        {EaseType::EaseOutQuad, "EaseOutQuad", true},
        {EaseType::EaseInOutQuad, "EaseInOutQuad", true},
        {EaseType::EaseInCubic, "EaseInCubic", true},
        {EaseType::EaseOutCubic, "EaseOutCubic", true},
        {EaseType::EaseInOutCubic, "EaseInOutCubic", true},
        {EaseType::EaseInQuart, "EaseInQuart", true},
        {EaseType::EaseOutQuart, "EaseOutQuart", true},
        {EaseType::EaseInOutQuart, "EaseInOutQuart", true},
        {EaseType::EaseInQuint, "EaseInQuint", true},
        {EaseType::EaseOutQuint, "EaseOutQuint", true},
        {EaseType::EaseInOutQuint, "EaseInOutQuint", true},
        {EaseType::EaseInExpo, "EaseInExpo", true},
        {EaseType::EaseOutExpo, "EaseOutExpo", true},
        {EaseType::EaseInOutExpo, "EaseInOutExpo", true},
        {EaseType::EaseInCirc, "EaseInCirc", true},
        {EaseType::EaseOutCirc, "EaseOutCirc", true},
        {EaseType::EaseInOutCirc, "EaseInOutCirc", true},
        {EaseType::EaseInBack, "EaseInBack", false},
        {EaseType::EaseOutBack, "EaseOutBack", false},
        {EaseType::EaseInOutBack, "EaseInOutBack", false},
        {EaseType::EaseInElastic, "EaseInElastic", false},
        {EaseType::EaseOutElastic, "EaseOutElastic", false},
        {EaseType::EaseInOutElastic, "EaseInOutElastic", false},
        {EaseType::EaseInBounce, "EaseInBounce", false},
        {EaseType::EaseOutBounce, "EaseOutBounce", false},
        {EaseType::EaseInOutBounce, "EaseInOutBounce", false},
        {EaseType::Spring, "Spring", false},
        {EaseType::Punch, "Punch", false},
    };
    return eases;
}

// The unit curve, sampled.
float Unit(EaseType type, float t) { return Evaluate(type, 0.0f, 1.0f, t); }

constexpr int kSamples = 1000;
// Sample(0) is exactly 0 and Sample(kSamples) exactly 1, so loops that run to i <= kSamples
// include both ends of the curve.
float Sample(int i) { return static_cast<float>(i) / kSamples; }

class EaseCurveTest : public testing::TestWithParam<EaseInfo> {};

// Compares with EXPECT_EQ, not EXPECT_NEAR: a finished tween has to rest on the very float it was
// given, not on one a rounding step away.
TEST_P(EaseCurveTest, StartsAtStartAndEndsAtEndExactly) {
    const EaseInfo& e = GetParam();
    // Ends chosen so that start + (end - start) does not round back to end.
    const float ranges[][2] = {{0.0f, 1.0f}, {0.1f, 0.3f}, {-7.3f, 1234.567f}, {5.0f, -2.5f}, {3.0f, 3.0f}};
    // Besides the plain unit range, the pairs cover a falling range (5 to -2.5) and an empty one
    // (3 to 3), where start and end are the same value.
    for (const auto& range : ranges) {
        const float start = range[0];
        const float end = range[1];
        EXPECT_EQ(Evaluate(e.type, start, end, 0.0f), start) << start << " -> " << end;
        // A punch is a blow from the rest, and comes back to it.
        const float last = e.type == EaseType::Punch ? start : end;
        EXPECT_EQ(Evaluate(e.type, start, end, 1.0f), last) << start << " -> " << end;
    }
}

// Progress below 0 and NaN both have to give the start value. NaN needs its own check because it
// compares false with both limits, so it can slip through a clamp made of simple comparisons.
TEST_P(EaseCurveTest, ClampsProgressOutsideZeroToOne) {
    const EaseInfo& e = GetParam();
    EXPECT_EQ(Evaluate(e.type, 2.0f, 6.0f, -0.5f), 2.0f);
    EXPECT_EQ(Evaluate(e.type, 2.0f, 6.0f, std::numeric_limits<float>::quiet_NaN()), 2.0f);
    // Compared with the result at 1 rather than with 6, because Punch ends back at its start, here
    // 2.
    EXPECT_EQ(Evaluate(e.type, 2.0f, 6.0f, 7.0f), Evaluate(e.type, 2.0f, 6.0f, 1.0f));
}

TEST_P(EaseCurveTest, ScalesTheUnitCurveBetweenStartAndEnd) {
    const EaseInfo& e = GetParam();
    // A stride of 37 takes 27 samples, from i = 1 to i = 963. The endpoints are left out because
    // the test above already compares them exactly.
    for (int i = 1; i < kSamples; i += 37) {
        const float t = Sample(i);
        const float unit = Unit(e.type, t);
        // The value must be start plus the unit curve times the signed distance. For Linear at t =
        // 0.038 that is 10 + 20 * 0.038 = 10.76 here, and 4 - 8 * 0.038 = 3.696 on the falling
        // range below. The wider range gets the looser tolerance, as rounding errors grow with the
        // values.
        EXPECT_NEAR(Evaluate(e.type, 10.0f, 30.0f, t), 10.0f + 20.0f * unit, 1e-4f) << "t = " << t;
        EXPECT_NEAR(Evaluate(e.type, 4.0f, -4.0f, t), 4.0f - 8.0f * unit, 1e-5f) << "t = " << t;
        EXPECT_TRUE(std::isfinite(unit)) << "t = " << t;
    }
}

// Names each case after its curve, so a failure or a test filter shows EaseInQuad rather than a
// bare index.
INSTANTIATE_TEST_SUITE_P(AllTypes, EaseCurveTest, testing::ValuesIn(AllEases()),
                         [](const testing::TestParamInfo<EaseInfo>& p) { return std::string(p.param.name); });

// Picks the flagged rows from the table, keeping their order. Returning a temporary is fine here,
// as testing::ValuesIn copies the elements it is given.
std::vector<EaseInfo> MonotoneEases() {
    std::vector<EaseInfo> monotone;
    for (const EaseInfo& e : AllEases()) {
        if (e.monotone) monotone.push_back(e);
    }
    return monotone;
}

// A fixture of its own, because a suite instantiation applies to all tests of its fixture: put
// into EaseCurveTest, the check below would also run on Back and Elastic, which leave the range by
// design.
class EaseMonotoneTest : public testing::TestWithParam<EaseInfo> {};

// Neighbouring samples may be equal but not lower, with no tolerance. Even a rounding error that
// makes the curve dip by one float step between two samples counts as a failure.
TEST_P(EaseMonotoneTest, NeverTurnsBackNorLeavesTheRange) {
    const EaseInfo& e = GetParam();
    float previous = Unit(e.type, 0.0f);
    for (int i = 1; i <= kSamples; ++i) {
        const float value = Unit(e.type, Sample(i));
        EXPECT_GE(value, previous) << "t = " << Sample(i);
        EXPECT_GE(value, 0.0f);
        EXPECT_LE(value, 1.0f);
        previous = value;
    }
}

INSTANTIATE_TEST_SUITE_P(Monotone, EaseMonotoneTest, testing::ValuesIn(MonotoneEases()),
                         [](const testing::TestParamInfo<EaseInfo>& p) { return std::string(p.param.name); });

TEST(EaseTest, EveryEaseTypeIsInTheTable) {
    // Punch is the last enumerator; a new type added before it without a row
    // in the table would otherwise go untested.
    EXPECT_EQ(AllEases().size(), static_cast<std::size_t>(EaseType::Punch) + 1);
    // The size alone would miss a duplicated row that hides a forgotten one. Matching index and
    // enum value catches that, and the message names the row that is out of place.
    for (std::size_t i = 0; i < AllEases().size(); ++i) {
        EXPECT_EQ(static_cast<std::size_t>(AllEases()[i].type), i) << AllEases()[i].name;
    }
}

// One family of curves: its in, out and in-out forms. Linear, Spring and Punch have no such forms
// and stay out of this suite.
struct Mirror {
    EaseType in;
    EaseType out;
    EaseType inOut;
    const char* name;
    // Back and Elastic retune their overshoot and period for the in-out form,
    // so its halves are not the plain curves squeezed.
    bool halvesAreInAndOut;
};

void PrintTo(const Mirror& m, std::ostream* os) { *os << m.name; }

class EaseFamilyTest : public testing::TestWithParam<Mirror> {};

// Out is In played backwards and upside down, InOut is symmetric about its
// midpoint, and (mostly) it is In squeezed into the first half followed by Out
// in the second.
TEST_P(EaseFamilyTest, OutMirrorsInAndInOutJoinsThem) {
    const Mirror& m = GetParam();
    // Runs over both endpoints, so the mirror relations are checked at 0 and 1 as well.
    for (int i = 0; i <= kSamples; ++i) {
        const float t = Sample(i);
        // For Quad at t = 0.25, Out gives 0.4375, and the mirrored In gives 1 - 0.75 * 0.75 =
        // 0.4375.
        EXPECT_NEAR(Unit(m.out, t), 1.0f - Unit(m.in, 1.0f - t), 1e-5f) << "t = " << t;
        EXPECT_NEAR(Unit(m.inOut, t), 1.0f - Unit(m.inOut, 1.0f - t), 1e-5f) << "t = " << t;
        // Leaves after the two symmetry checks, so Back and Elastic are still held to those and
        // skip just the comparison of halves.
        if (!m.halvesAreInAndOut) continue;
        // Time runs twice as fast and the height is halved in each half. For Quad at t = 0.25 this
        // expects In(0.5) / 2 = 0.125, and at t = 0.75 it expects 0.5 + Out(0.5) / 2 = 0.875. The
        // midpoint itself belongs to the first half.
        if (t <= 0.5f) {
            EXPECT_NEAR(Unit(m.inOut, t), Unit(m.in, 2.0f * t) / 2.0f, 1e-5f) << "t = " << t;
        } else {
            EXPECT_NEAR(Unit(m.inOut, t), 0.5f + Unit(m.out, 2.0f * t - 1.0f) / 2.0f, 1e-5f) << "t = " << t;
        }
    }
    // The symmetry check at t = 0.5 already ties the midpoint to 0.5 within half its tolerance;
    // this narrows it to 1e-6, for Back and Elastic too.
    EXPECT_NEAR(Unit(m.inOut, 0.5f), 0.5f, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(
    Families, EaseFamilyTest,
    testing::Values(
        Mirror{EaseType::EaseInSine, EaseType::EaseOutSine, EaseType::EaseInOutSine, "Sine", true},
        Mirror{EaseType::EaseInQuad, EaseType::EaseOutQuad, EaseType::EaseInOutQuad, "Quad", true},
        Mirror{EaseType::EaseInCubic, EaseType::EaseOutCubic, EaseType::EaseInOutCubic, "Cubic", true},
        Mirror{EaseType::EaseInQuart, EaseType::EaseOutQuart, EaseType::EaseInOutQuart, "Quart", true},
        Mirror{EaseType::EaseInQuint, EaseType::EaseOutQuint, EaseType::EaseInOutQuint, "Quint", true},
        Mirror{EaseType::EaseInExpo, EaseType::EaseOutExpo, EaseType::EaseInOutExpo, "Expo", true},
        Mirror{EaseType::EaseInCirc, EaseType::EaseOutCirc, EaseType::EaseInOutCirc, "Circ", true},
        Mirror{EaseType::EaseInBounce, EaseType::EaseOutBounce, EaseType::EaseInOutBounce, "Bounce", true},
        Mirror{EaseType::EaseInBack, EaseType::EaseOutBack, EaseType::EaseInOutBack, "Back", false},
        Mirror{EaseType::EaseInElastic, EaseType::EaseOutElastic, EaseType::EaseInOutElastic, "Elastic", false}),
    [](const testing::TestParamInfo<Mirror>& p) { return std::string(p.param.name); });

// Lowest of the 1001 samples, both endpoints included. The true minimum may lie between two
// samples, so callers compare turning points with a tolerance.
float MinOf(EaseType type) {
    float lowest = Unit(type, 0.0f);
    for (int i = 1; i <= kSamples; ++i) lowest = std::fmin(lowest, Unit(type, Sample(i)));
    return lowest;
}
// Counterpart of MinOf. Where the highest point is an endpoint the result is exact, which is what
// lets callers use EXPECT_EQ on it.
float MaxOf(EaseType type) {
    float highest = Unit(type, 0.0f);
    for (int i = 1; i <= kSamples; ++i) highest = std::fmax(highest, Unit(type, Sample(i)));
    return highest;
}

TEST(EaseTest, BackPullsBackBeforeAndOvershootsAfter) {
    // Penner's constant gives a 10% overshoot.
    EXPECT_NEAR(MinOf(EaseType::EaseInBack), -0.1f, 0.002f);
    // Exact, because In has its highest point at t = 1, where the curve returns the end value
    // itself. The same holds for Out and its lowest point at t = 0.
    EXPECT_EQ(MaxOf(EaseType::EaseInBack), 1.0f);
    // Follows from the mirror relation: a low of -0.1 on In becomes 1 - (-0.1) = 1.1 on Out.
    EXPECT_NEAR(MaxOf(EaseType::EaseOutBack), 1.1f, 0.002f);
    EXPECT_EQ(MinOf(EaseType::EaseOutBack), 0.0f);
    EXPECT_NEAR(MinOf(EaseType::EaseInOutBack), -0.1f, 0.002f);
    EXPECT_NEAR(MaxOf(EaseType::EaseInOutBack), 1.1f, 0.002f);
    // The pull-back comes first: early on In is below 0, late on Out above 1.
    EXPECT_LT(Unit(EaseType::EaseInBack, 0.3f), 0.0f);
    EXPECT_GT(Unit(EaseType::EaseOutBack, 0.7f), 1.0f);
}

// The bounds carry no tolerance, so a landing that rounds to just above 1 at a sample would fail.
TEST(EaseTest, BounceStaysWithinTheRangeAndTouchesTheEndBetweenBounces) {
    for (EaseType type : {EaseType::EaseInBounce, EaseType::EaseOutBounce, EaseType::EaseInOutBounce}) {
        EXPECT_GE(MinOf(type), 0.0f);
        EXPECT_LE(MaxOf(type), 1.0f);
    }
    // The ball lands on the end at 1/2.75, 2/2.75 and 2.5/2.75 of the way,
    // and is still in the air between landings.
    for (float landing : {1.0f / 2.75f, 2.0f / 2.75f, 2.5f / 2.75f}) {
        EXPECT_NEAR(Unit(EaseType::EaseOutBounce, landing), 1.0f, 1e-5f) << landing;
    }
    // Halfway between two landings the ball is farthest from the end. Between 1/2.75 and 2/2.75
    // the gap is 1 - 0.75 = 1/4, and in the next arc 1 - 0.9375 = 1/16, so each of these hops is a
    // quarter the height of the one before.
    EXPECT_NEAR(Unit(EaseType::EaseOutBounce, 1.5f / 2.75f), 0.75f, 1e-5f);
    EXPECT_NEAR(Unit(EaseType::EaseOutBounce, 2.25f / 2.75f), 0.9375f, 1e-5f);
}

// Mostly one-sided bounds, since the point is that the curves swing past their ends and calm down,
// not how far they go to the last digit.
TEST(EaseTest, ElasticAndSpringOvershootAndSettle) {
    EXPECT_GT(MaxOf(EaseType::EaseOutElastic), 1.3f);
    EXPECT_LT(MinOf(EaseType::EaseInElastic), -0.3f);
    EXPECT_GT(MaxOf(EaseType::EaseInOutElastic), 1.05f);
    EXPECT_LT(MinOf(EaseType::EaseInOutElastic), -0.05f);
    // The swing dies out: near the end the out curve is close to 1.
    EXPECT_NEAR(Unit(EaseType::EaseOutElastic, 0.9f), 1.0f, 0.01f);

    // Spring runs past the end, comes back under it, and settles.
    EXPECT_GT(MaxOf(EaseType::Spring), 1.05f);
    EXPECT_LT(MaxOf(EaseType::Spring), 1.2f);
    // Spring overshoots at the end only: it starts at 0 and none of its samples pulls back below
    // that.
    EXPECT_GE(MinOf(EaseType::Spring), 0.0f);
    EXPECT_GT(Unit(EaseType::Spring, 0.6f), 1.0f);
    EXPECT_LT(Unit(EaseType::Spring, 0.8f), 1.0f);
    EXPECT_NEAR(Unit(EaseType::Spring, 0.95f), 1.0f, 0.01f);
}

TEST(EaseTest, PunchStrikesTowardsTheEndThenShakesBackToRest) {
    // The blow goes towards the end, to about 0.6 of it, early.
    EXPECT_NEAR(MaxOf(EaseType::Punch), 0.63f, 0.02f);
    EXPECT_GT(Unit(EaseType::Punch, 0.05f), 0.5f);
    // Then it swings past the rest the other way, weaker each time.
    EXPECT_LT(Unit(EaseType::Punch, 0.225f), -0.1f);
    // With the check above, the back swing lies between about -0.63 and -0.1: clearly there, yet
    // smaller than the first blow.
    EXPECT_GT(Unit(EaseType::Punch, 0.225f), -MaxOf(EaseType::Punch));
    // And has shaken out well before the end.
    for (int i = 700; i <= kSamples; ++i) EXPECT_NEAR(Unit(EaseType::Punch, Sample(i)), 0.0f, 0.01f);
    // Scaled by the blow: from 3 towards 5 it goes up, towards 1 down.
    EXPECT_GT(Evaluate(EaseType::Punch, 3.0f, 5.0f, 0.06f), 4.0f);
    // Both ranges span 2, so passing the halfway mark means a unit value above 0.5: 3 + 2 * 0.5 =
    // 4 going up and 3 - 2 * 0.5 = 2 going down.
    EXPECT_LT(Evaluate(EaseType::Punch, 3.0f, 1.0f, 0.06f), 2.0f);
}

TEST(EaseTest, KnownValuesOfTheClassicCurves) {
    struct Case {
        EaseType type;
        float t;
        float expected;
    };
    // Expected values are worked out by hand from the usual formulas. EaseInCirc at 0.6 is 1 -
    // sqrt(1 - 0.36) = 0.2, EaseInExpo at 0.5 is 2^-5 = 1/32, and EaseInOutQuint at 0.25 is 16 *
    // 0.25^5 = 0.015625. The arguments are picked to give such short results.
    const Case cases[] = {
        {EaseType::Linear, 0.25f, 0.25f},
        {EaseType::EaseInQuad, 0.5f, 0.25f},
        {EaseType::EaseOutQuad, 0.5f, 0.75f},
        {EaseType::EaseInOutQuad, 0.25f, 0.125f},
        {EaseType::EaseInCubic, 0.5f, 0.125f},
        {EaseType::EaseInOutCubic, 0.25f, 0.0625f},
        {EaseType::EaseInQuart, 0.5f, 0.0625f},
        {EaseType::EaseInQuint, 0.5f, 0.03125f},
        {EaseType::EaseInOutQuint, 0.25f, 0.015625f},
        {EaseType::EaseInSine, 0.5f, 1.0f - std::sqrt(0.5f)},
        {EaseType::EaseOutSine, 0.5f, std::sqrt(0.5f)},
        {EaseType::EaseInExpo, 0.5f, 1.0f / 32.0f},
        {EaseType::EaseOutExpo, 0.5f, 1.0f - 1.0f / 32.0f},
        {EaseType::EaseInCirc, 0.6f, 0.2f},
        {EaseType::EaseOutCirc, 0.4f, 0.8f},
        {EaseType::EaseOutBounce, 0.2f, 7.5625f * 0.04f},
        {EaseType::EaseOutElastic, 0.15f, 1.0f + std::exp2(-1.5f)},
    };
    for (const Case& c : cases) {
        // Prints the enum value as a number, which is also the row's index in AllEases.
        EXPECT_NEAR(Unit(c.type, c.t), c.expected, 1e-5f) << static_cast<int>(c.type) << " at " << c.t;
    }
}

// One moment of a tween: loop mode, elapsed time and duration in the same unit, and the progress
// and finished flag expected from TweenProgress.
struct ProgressCase {
    const char* label;
    LoopType loop;
    float elapsed;
    float duration;
    float progress;
    bool finished;
};

void PrintTo(const ProgressCase& c, std::ostream* os) { *os << c.label; }

class TweenProgressTableTest : public testing::TestWithParam<ProgressCase> {};

TEST_P(TweenProgressTableTest, MapsElapsedTimeToProgress) {
    const ProgressCase& c = GetParam();
    bool finished = !c.finished;  // must be written either way
    const float progress = TweenProgress(c.loop, c.elapsed, c.duration, finished);
    EXPECT_NEAR(progress, c.progress, 1e-5f);
    EXPECT_EQ(finished, c.finished);
    // EXPECT_NEAR would let a value just outside the range pass, such as 1.000005, so the limits
    // are checked strictly as well.
    EXPECT_GE(progress, 0.0f);
    EXPECT_LE(progress, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Loops, TweenProgressTableTest,
    testing::Values(
        ProgressCase{"none at the start", LoopType::None, 0.0f, 2.0f, 0.0f, false},
        ProgressCase{"none before the start", LoopType::None, -0.5f, 2.0f, 0.0f, false},
        ProgressCase{"none midway", LoopType::None, 0.5f, 2.0f, 0.25f, false},
        ProgressCase{"none just short", LoopType::None, 1.999f, 2.0f, 0.9995f, false},
        ProgressCase{"none at the end", LoopType::None, 2.0f, 2.0f, 1.0f, true},
        ProgressCase{"none long after", LoopType::None, 1.0e6f, 2.0f, 1.0f, true},
        ProgressCase{"none zero duration", LoopType::None, 0.0f, 0.0f, 1.0f, true},
        ProgressCase{"none negative duration", LoopType::None, 0.3f, -1.0f, 1.0f, true},
        ProgressCase{"loop midway", LoopType::Loop, 0.5f, 2.0f, 0.25f, false},
        ProgressCase{"loop at the end wraps", LoopType::Loop, 2.0f, 2.0f, 0.0f, false},
        ProgressCase{"loop second round", LoopType::Loop, 3.0f, 2.0f, 0.5f, false},
        ProgressCase{"loop long after", LoopType::Loop, 1000.25f, 0.5f, 0.5f, false},
        ProgressCase{"loop many rounds", LoopType::Loop, 86400.75f, 1.0f, 0.75f, false},
        ProgressCase{"loop before the start", LoopType::Loop, -1.0f, 2.0f, 0.0f, false},
        ProgressCase{"loop zero duration", LoopType::Loop, 5.0f, 0.0f, 1.0f, true},
        ProgressCase{"pingpong forth", LoopType::PingPong, 0.5f, 2.0f, 0.25f, false},
        ProgressCase{"pingpong at the turn", LoopType::PingPong, 2.0f, 2.0f, 1.0f, false},
        ProgressCase{"pingpong back", LoopType::PingPong, 3.0f, 2.0f, 0.5f, false},
        ProgressCase{"pingpong home again", LoopType::PingPong, 4.0f, 2.0f, 0.0f, false},
        ProgressCase{"pingpong forth again", LoopType::PingPong, 4.5f, 2.0f, 0.25f, false},
        ProgressCase{"pingpong long after, going back", LoopType::PingPong, 1000.875f, 0.5f, 0.25f, false},
        ProgressCase{"pingpong long after, going forth", LoopType::PingPong, 1000.25f, 0.5f, 0.5f, false},
        ProgressCase{"pingpong many rounds", LoopType::PingPong, 86401.75f, 1.0f, 0.25f, false},
        ProgressCase{"pingpong zero duration", LoopType::PingPong, 0.0f, 0.0f, 1.0f, true}),
    [](const testing::TestParamInfo<ProgressCase>& p) {
        // Test names may not contain the spaces and commas of the labels, so those are dropped:
        // "none at the start" becomes "noneatthestart". Labels must still differ after that.
        std::string name;
        for (const char* c = p.param.label; *c != '\0'; ++c) {
            // std::isalnum is undefined for negative values other than EOF, and plain char may be
            // signed, hence the cast.
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        }
        return name;
    });

TEST(TweenProgressTest, LoopAndPingPongSweepSmoothlyOverManyRounds) {
    // Stepped like a tween: 1/60 s frames for ten rounds of a 0.7 s tween.
    // Each frame moves the progress by one frame's worth, except at a wrap
    // (Loop) or where it bounces back (PingPong).
    const float duration = 0.7f;
    // Progress per frame, 1/42 or about 0.024: a round of 0.7 s takes 42 frames.
    const float step = 1.0f / 60.0f / duration;
    bool finished = false;
    float previousLoop = 0.0f;
    float previousPingPong = 0.0f;
    int wraps = 0;
    // 420 frames are 7 s, exactly ten rounds, so the tenth wrap falls on the last frame.
    for (int frame = 1; frame <= 420; ++frame) {
        const float elapsed = static_cast<float>(frame) / 60.0f;
        const float loop = TweenProgress(LoopType::Loop, elapsed, duration, finished);
        EXPECT_FALSE(finished);
        EXPECT_LT(loop, 1.0f);
        // Progress in Loop mode drops only when a round ends. Adding 1 undoes the drop: from 41/42
        // to 0 the distance is 0 + 1 - 41/42 = 1/42, an ordinary step.
        if (loop < previousLoop) {
            ++wraps;
            EXPECT_NEAR(loop + 1.0f - previousLoop, step, 1e-3f) << "frame " << frame;
        } else {
            EXPECT_NEAR(loop - previousLoop, step, 1e-3f) << "frame " << frame;
        }
        const float pingPong = TweenProgress(LoopType::PingPong, elapsed, duration, finished);
        EXPECT_FALSE(finished);
        // Only an upper limit, because a frame that spans a turn goes part of the way forth and
        // part back, and so may move less than a full step.
        EXPECT_LE(std::fabs(pingPong - previousPingPong), step + 1e-3f) << "frame " << frame;
        previousLoop = loop;
        previousPingPong = pingPong;
    }
    EXPECT_EQ(wraps, 10);
}

TEST(TweenProgressTest, DrivesAnEaseFromStartToEnd) {
    bool finished = false;
    float value = 0.0f;
    // Reaches the end at frame 30, where 30/60 s equals the 0.5 s duration. The body still
    // evaluates the curve in that frame before the loop stops, so value holds the final position.
    // The limit of 1000 frames keeps the test from hanging if finished is never set.
    for (int frame = 0; !finished && frame < 1000; ++frame) {
        const float progress = TweenProgress(LoopType::None, static_cast<float>(frame) / 60.0f, 0.5f, finished);
        value = Evaluate(EaseType::EaseOutBack, -3.0f, 9.0f, progress);
    }
    EXPECT_TRUE(finished);
    EXPECT_EQ(value, 9.0f);  // lands exactly, with no drift from the overshoot
}

}  // namespace
