/*
 * Pins down the conventions of the math types: rotation order and sign, angle ranges, clamping,
 * wrapping, and the results for zero or degenerate input. Most checks are tables of hand-worked
 * inputs and outputs; the quaternion ones go through Near and SameRotation, which compare rotated
 * points and not components, and several share the angles in AngleTable. Angles are in degrees
 * except where Mathf's sine and arctangent are called. The tests share no mutable state, so they
 * can run in any order.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <ostream>
#include <vector>

#include "platform/Color.h"
#include "platform/Mathf.h"
#include "platform/Quaternion.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace platform {
// Readable failure messages; internal to this file so other tests may print
// these types their own way.
static void PrintTo(Vector2 v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
// GoogleTest finds PrintTo by argument-dependent lookup, so these overloads have to sit in the
// namespace of the types they print.
static void PrintTo(Vector3 v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
static void PrintTo(Quaternion q, std::ostream* os) {
    *os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
}  // namespace platform

namespace {

using platform::Color;
using platform::Quaternion;
using platform::Vector2;
using platform::Vector3;
namespace Mathf = platform::Mathf;

// Absolute, per component: room for float rounding through several sines and products on points a
// few units long at most.
constexpr float kTolerance = 1e-4f;

// Returns a result that carries both values, so a plain EXPECT_TRUE prints them on failure. A NaN
// component makes its comparison false and so counts as a mismatch.
testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = kTolerance) {
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "got " << testing::PrintToString(actual) << ", expected "
                                       << testing::PrintToString(expected);
}

// Two quaternions are the same rotation when they move every point alike;
// q and -q differ in components but not here.
testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected) {
    // The three axes already determine a rotation; the fourth point mixes the components, so that
    // an error in one of them shows up in a general direction too.
    const Vector3 probes[] = {Vector3::right(), Vector3::up(), Vector3::forward(), {0.3f, -1.2f, 2.0f}};
    for (Vector3 p : probes) {
        const testing::AssertionResult same = Near(actual * p, expected * p);
        if (!same) {
            return testing::AssertionFailure() << "rotating " << testing::PrintToString(p) << ": "
                                               << same.message() << " (" << testing::PrintToString(actual)
                                               << " vs " << testing::PrintToString(expected) << ")";
        }
    }
    return testing::AssertionSuccess();
}

// Difference of two angles in degrees, modulo a full turn.
float AngleGap(float a, float b) {
    // 350 and 10 differ by 340, and the smaller of 340 and 20 is the gap. The fmod first removes
    // whole turns, so 370 against 10 gives 0.
    const float gap = std::fmod(std::fabs(a - b), 360.0f);
    return std::fmin(gap, 360.0f - gap);
}

// ---------------------------------------------------------------- Quaternion

struct RotatedPoint {
    // Degrees: x is pitch, y is yaw and z is roll.
    Vector3 euler;
    Vector3 point;
    Vector3 expected;
};

// Example for the order: with pitch 90 and yaw 90, up is pitched to forward and then yawed to
// right. In the reverse order yaw would leave up alone and pitch would end at forward.
TEST(QuaternionTest, EulerRotatesPointsRollThenPitchThenYaw) {
    const RotatedPoint cases[] = {
        {{0, 0, 90}, Vector3::right(), Vector3::up()},
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},
        {{0, 90, 0}, Vector3::right(), Vector3::back()},
        {{90, 0, 0}, Vector3::up(), Vector3::forward()},
        {{0, 0, -90}, {2, 0, 0}, {0, -2, 0}},
        // Each of these tells the right order from its reverse.
        {{90, 90, 0}, Vector3::up(), Vector3::right()},       // pitch before yaw
        {{0, 90, 90}, Vector3::right(), Vector3::up()},       // roll before yaw
        {{90, 0, 90}, Vector3::right(), Vector3::forward()},  // roll before pitch
    };
    for (const RotatedPoint& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.euler));
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.point, c.expected));
    }
}

// Shared inputs for the rotation tests: plain angles, both pitch poles and values just beside
// them, half turns, several whole turns, and angles a thousandth of a degree from zero or a full
// turn. Built on first call and kept for the life of the program, so the returned reference stays
// valid.
const std::vector<Vector3>& AngleTable() {
    static const std::vector<Vector3> table = {
        {0, 0, 0},       {10, 20, 30},      {-10, -20, -30},  {90, 0, 0},      {90, 30, 40},
        {-90, 30, 40},   {270, 10, 0},      {89.9f, 10, 20},  {90.1f, 10, 20}, {-89.99f, 200, 5},
        {180, 0, 0},     {0, 180, 0},       {0, 0, 180},      {45, 45, 45},    {360, 720, -360},
        {135, 200, 300}, {100, -170, 10},   {0.001f, 0, 0},   {359.999f, 1, 2},
    };
    return table;
}

TEST(QuaternionTest, EulerIsYawTimesPitchTimesRoll) {
    for (Vector3 e : AngleTable()) {
        SCOPED_TRACE(testing::PrintToString(e));
        const Quaternion yaw = Quaternion::AngleAxis(e.y, Vector3::up());
        const Quaternion pitch = Quaternion::AngleAxis(e.x, Vector3::right());
        const Quaternion roll = Quaternion::AngleAxis(e.z, Vector3::forward());
        const Quaternion q = Quaternion::Euler(e);
        // Compared as rotations, since the product and Euler may differ in overall sign and still
        // turn points alike.
        EXPECT_TRUE(SameRotation(q, yaw * pitch * roll));
        // A product rotates by its right factor first.
        const Vector3 p{0.3f, -1.2f, 2.0f};
        EXPECT_TRUE(Near(q * p, yaw * (pitch * (roll * p))));
    }
}

TEST(QuaternionTest, EulerAnglesRebuildTheSameRotation) {
    for (Vector3 e : AngleTable()) {
        SCOPED_TRACE(testing::PrintToString(e));
        const Quaternion q = Quaternion::Euler(e);
        const Vector3 back = q.eulerAngles();
        for (float angle : {back.x, back.y, back.z}) {
            EXPECT_GE(angle, 0.0f);
            // Strictly below 360: a tiny negative angle such as -1e-6 plus 360 rounds to 360 in
            // float, and must still read back inside the range.
            EXPECT_LT(angle, 360.0f);
        }
        // The angles themselves need not match the input, because different triples can name one
        // rotation, as (100, 0, 0) and (80, 180, 180) do.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(back), q)) << "read back " << testing::PrintToString(back);
        EXPECT_LT(Quaternion::Angle(Quaternion::Euler(back), q), 1e-3f);
    }
}

// Pole rows worked out: yaw 30 minus roll 40 is -10, read back as 350; at the other pole 30 plus
// 40 is 70. Only that combination is determined there, so roll is reported as 0.
TEST(QuaternionTest, EulerAnglesReadBackInTheEnginesRanges) {
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, 0, 0}, {350, 0, 0}},
        {{0, 370, 0}, {0, 10, 0}},
        {{0, -90, 0}, {0, 270, 0}},
        {{100, 0, 0}, {80, 180, 180}},  // pitch stays within +-90
        {{90, 30, 40}, {90, 350, 0}},   // at the pole roll folds into yaw: yaw - roll
        {{-90, 30, 40}, {270, 70, 0}},  // and at the other pole: yaw + roll
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.in));
        const Vector3 back = Quaternion::Euler(c.in).eulerAngles();
        // Compared modulo a full turn, so that 359.9999 against an expected 0 passes as rounding.
        EXPECT_LT(AngleGap(back.x, c.out.x), 1e-3f) << testing::PrintToString(back);
        EXPECT_LT(AngleGap(back.y, c.out.y), 1e-3f) << testing::PrintToString(back);
        EXPECT_LT(AngleGap(back.z, c.out.z), 1e-3f) << testing::PrintToString(back);
    }
}

TEST(QuaternionTest, InverseUndoesTheRotation) {
    const Vector3 p{0.3f, -1.2f, 2.0f};
    for (Vector3 e : AngleTable()) {
        SCOPED_TRACE(testing::PrintToString(e));
        const Quaternion q = Quaternion::Euler(e);
        EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * p), p));
        EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity()));
        // Reusing the row with its angles shuffled gives a second rotation. Since q * other
        // applies other first, undoing it has to start with q, which puts the inverses in swapped
        // order.
        const Quaternion other = Quaternion::Euler(e.z, e.x, e.y);
        EXPECT_TRUE(SameRotation(Quaternion::Inverse(q * other), Quaternion::Inverse(other) * Quaternion::Inverse(q)));
    }
    // A quaternion whose length drifted is still inverted, not just conjugated.
    const Quaternion drifted{0.0f, 0.0f, 1.0f, 1.0f};
    // The squared length is 2. The conjugate alone would give w = 1 + 1 = 2 here; dividing by the
    // squared length brings it to 1, while z cancels as 1 - 1.
    const Quaternion product = Quaternion::Inverse(drifted) * drifted;
    EXPECT_NEAR(product.w, 1.0f, 1e-6f);
    EXPECT_NEAR(product.z, 0.0f, 1e-6f);
}

TEST(QuaternionTest, AngleIsTheShortestTurn) {
    struct Case {
        Quaternion a;
        Quaternion b;
        float degrees;
    };
    const Quaternion q = Quaternion::Euler(20, 30, 40);
    // The 0.05 degree row needs care with precision: the dot product is the cosine of 0.025
    // degrees, about 1 - 9.5e-8, and floats just under 1 lie 6e-8 apart. An arccosine of that
    // rounded value would miss by more than the 1e-3 allowed.
    const Case cases[] = {
        {Quaternion::identity(), Quaternion::AngleAxis(30, Vector3::up()), 30},
        {Quaternion::identity(), Quaternion::AngleAxis(270, Vector3::up()), 90},
        {q, Quaternion{-q.x, -q.y, -q.z, -q.w}, 0},  // same rotation, opposite sign
        {q, q * Quaternion::AngleAxis(0.05f, Vector3::right()), 0.05f},
        {Quaternion::identity(), Quaternion::AngleAxis(180, Vector3::forward()), 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        EXPECT_NEAR(Quaternion::Angle(c.a, c.b), c.degrees, 1e-3f);
    }
    // A zero axis names no direction, so the angle is ignored; below, an axis of length 5 must act
    // like a unit one.
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(45, Vector3::zero()), Quaternion::identity()));
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(90, {0, 0, 5}), Quaternion::Euler(0, 0, 90)));
}

TEST(QuaternionTest, RotateTowardsStepsByAtMostTheGivenAngleAndStopsAtTheTarget) {
    const Quaternion from = Quaternion::identity();
    const Quaternion to = Quaternion::AngleAxis(10, Vector3::forward());
    const Quaternion step = Quaternion::RotateTowards(from, to, 3);
    EXPECT_NEAR(Quaternion::Angle(from, step), 3.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(step, to), 7.0f, 1e-3f);
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 12), to)) << "no overshoot";
    // Start and target coincide, so the remaining angle is 0 and must not end up as a divisor.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(to, to, 3), to));
    // Half a turn away, in steps of 3 degrees: 60 steps, the last one lands on it.
    const Quaternion back = Quaternion::AngleAxis(180, Vector3::forward());
    Quaternion q = from;
    int steps = 0;
    // The cap of 100 keeps the test finite if the steps stop making progress. Half a turn can go
    // either way round, so only the distance left is checked, not the path.
    while (Quaternion::Angle(q, back) > 1e-3f && steps < 100) {
        q = Quaternion::RotateTowards(q, back, 3);
        ++steps;
    }
    EXPECT_EQ(steps, 60);
}

TEST(QuaternionTest, SlerpAndLerpHitTheEndsAndClamp) {
    const Quaternion a = Quaternion::Euler(10, 20, 30);
    const Quaternion b = Quaternion::Euler(-40, 100, 5);
    // Both blends have the same signature, which lets one loop take them as function pointers.
    for (auto interpolate : {&Quaternion::Slerp, &Quaternion::Lerp}) {
        EXPECT_TRUE(SameRotation(interpolate(a, b, 0.0f), a));
        EXPECT_TRUE(SameRotation(interpolate(a, b, 1.0f), b));
        EXPECT_TRUE(SameRotation(interpolate(a, b, -1.0f), a));
        EXPECT_TRUE(SameRotation(interpolate(a, b, 2.0f), b));
        const Quaternion mid = interpolate(a, b, 0.5f);
        // The dot product with itself is the squared length, so this requires a unit result; a
        // component-wise blend falls short of 1 until normalized.
        EXPECT_NEAR(Quaternion::Dot(mid, mid), 1.0f, 1e-5f);
        // Halfway is equally far from both ends for either blend.
        EXPECT_NEAR(Quaternion::Angle(a, mid), Quaternion::Angle(mid, b), 1e-2f);
    }
    // Slerp moves at a constant rate: a quarter of the way is a quarter of the angle.
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 0.25f)), Quaternion::Angle(a, b) / 4, 1e-2f);
}

TEST(QuaternionTest, InterpolationTakesTheShortWayRound) {
    // 270 degrees one way is 90 the other; halfway is -45, not 135.
    const Quaternion start = Quaternion::identity();
    // The half angle is 135 degrees, so w is negative and the dot product with identity is about
    // -0.707. Blending without flipping one sign would go the long way.
    const Quaternion end = Quaternion::AngleAxis(270, Vector3::up());
    const Quaternion expected = Quaternion::AngleAxis(-45, Vector3::up());
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(start, end, 0.5f), expected));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(start, end, 0.5f), expected));
}

// ---------------------------------------------------------------- Vectors

TEST(VectorTest, NormalizedKeepsZeroAndNoiseAtZero) {
    EXPECT_EQ(Vector2::zero().normalized(), Vector2::zero());
    EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
    // About 1.4e-6 long: not zero, yet short enough to be treated as having no direction.
    EXPECT_EQ(Vector2(1e-6f, -1e-6f).normalized(), Vector2::zero());
    EXPECT_EQ(Vector3(0, 1e-6f, 0).normalized(), Vector3::zero());
    const Vector2 unit2 = Vector2(3, -4).normalized();
    EXPECT_FLOAT_EQ(unit2.x, 0.6f);
    EXPECT_FLOAT_EQ(unit2.y, -0.8f);
    EXPECT_TRUE(Near(Vector3(0, 0, -7).normalized(), Vector3::back()));
}

TEST(VectorTest, MoveTowardsNeverOvershoots) {
    // The gap is 5 and the step 10, so the target itself is returned, exact enough for EXPECT_EQ.
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {3, 4}, 10), Vector2(3, 4));
    const Vector2 step = Vector2::MoveTowards({0, 0}, {3, 4}, 1);
    EXPECT_FLOAT_EQ(step.x, 0.6f);
    EXPECT_FLOAT_EQ(step.y, 0.8f);
    // Distance and step are both 0 here, where scaling by step over distance would give NaN.
    EXPECT_EQ(Vector2::MoveTowards({1, 1}, {1, 1}, 0), Vector2(1, 1));
    EXPECT_TRUE(Near(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 4), {0, 0, 4}));
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 11), Vector3(0, 0, 10));
}

TEST(VectorTest, LerpClampsT) {
    // Out-of-range t is cut to 1 or 0, and these inputs are exact in binary, so no tolerance is
    // needed.
    EXPECT_EQ(Vector2::Lerp({0, 0}, {2, 4}, 2.0f), Vector2(2, 4));
    EXPECT_EQ(Vector2::Lerp({0, 0}, {2, 4}, -1.0f), Vector2(0, 0));
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {2, 4, 6}, 0.5f), Vector3(1, 2, 3));
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {2, 4, 6}, 3.0f), Vector3(2, 4, 6));
}

TEST(VectorTest, CrossAndAngleFollowTheLeftHandedAxes) {
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::right()), Vector3::back());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_NEAR(Vector3::Angle(Vector3::right(), Vector3::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(Vector3::right(), {-5, 0, 0}), 180.0f, 1e-4f);
    // A slope of 0.001 is 0.001 radians, or 0.0572958 degrees. The tight tolerance demands a
    // method that keeps its precision at small angles, where an arccosine in float loses it.
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {1, 0.001f, 0}), 0.0572958f, 1e-5f);
    // A zero vector has no direction; the answer is 0 and not the NaN of a division by its length.
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0.0f);
}

TEST(VectorTest, PlaneAndSpaceConvertExplicitlyOneWay) {
    // Copy-initialization compiles only because the widening conversion is implicit. Going back
    // drops z and has to be spelled xy().
    const Vector3 widened = Vector2(1, 2);
    EXPECT_EQ(widened, Vector3(1, 2, 0));
    EXPECT_EQ(Vector3(1, 2, 3).xy(), Vector2(1, 2));
    EXPECT_EQ(Vector3::Scale({1, 2, 3}, {4, 5, -6}), Vector3(4, 10, -18));
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 2, 3}, {1, 5, 7}), 5.0f);
}

// ---------------------------------------------------------------- Mathf

TEST(MathfTest, ClampTestsLowerThenUpperSoCrossedLimitsGiveTheUpper) {
    struct Case {
        float value, lo, hi, expected;
    };
    const Case cases[] = {
        {5, 0, 10, 5},  {-1, 0, 10, 0}, {11, 0, 10, 10},
        {5, 10, 0, 0},  {-5, 10, 0, 0}, {20, 10, 0, 0},  // crossed: always hi
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::Clamp(c.value, c.lo, c.hi), c.expected) << c.value << " in [" << c.lo << ", " << c.hi << "]";
        // The int version must agree; the table holds whole numbers, so the casts lose nothing.
        EXPECT_EQ(Mathf::Clamp(static_cast<int>(c.value), static_cast<int>(c.lo), static_cast<int>(c.hi)),
                  static_cast<int>(c.expected));
    }
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Mathf::Clamp01(-0.5f), 0.0f);
}

// Repeat adds whole lengths until the value is in range: -4 with length 3 becomes 2. PingPong
// wraps at twice the length and folds back: -7 wraps at 6 to 5, and 3 - |5 - 3| is 1.
TEST(MathfTest, RepeatAndPingPongWrapNegativeTimes) {
    struct Case {
        float t, length, repeat, pingPong;
    };
    const Case cases[] = {
        {1, 3, 1, 1},    {4, 3, 1, 2},    {7, 3, 1, 1},   {3, 3, 0, 3},  {6, 3, 0, 0},
        {-1, 3, 2, 1},   {-3, 3, 0, 3},   {-4, 3, 2, 2},  {-7, 3, 2, 1}, {-0.5f, 2, 1.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-5f);
        EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-5f);
    }
    // A tiny negative time rounds to exactly length; the result stays below it.
    const float wrapped = Mathf::Repeat(-1e-8f, 3.0f);
    EXPECT_GE(wrapped, 0.0f);
    EXPECT_LT(wrapped, 3.0f);
    // A zero length leaves no range to wrap into; the result is 0, not NaN.
    EXPECT_EQ(Mathf::Repeat(5.0f, 0.0f), 0.0f);
}

// Ties go to the even neighbour, so 0.5 gives 0, 1.5 gives 2 and 2.5 gives 2 again; anything past
// the tie, like 2.5001, rounds normally. Floor and ceil follow the number line, so -2.7 floors to
// -3.
TEST(MathfTest, RoundingToIntegers) {
    struct Case {
        float value;
        int round, floor, ceil;
    };
    const Case cases[] = {
        {0.5f, 0, 0, 1},    {1.5f, 2, 1, 2},    {2.5f, 2, 2, 3},   {2.5001f, 3, 2, 3}, {-0.5f, 0, -1, 0},
        {-1.5f, -2, -2, -1}, {-2.5f, -2, -3, -2}, {-2.7f, -3, -3, -2}, {0.0f, 0, 0, 0},  {3.0f, 3, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.round);
        EXPECT_EQ(Mathf::FloorToInt(c.value), c.floor);
        EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceil);
    }
    // Casting a float outside the range of int is undefined behaviour in C++, so these must
    // saturate at the limits, and NaN must become 0.
    EXPECT_EQ(Mathf::FloorToInt(1e20f), INT_MAX);
    EXPECT_EQ(Mathf::CeilToInt(-1e20f), INT_MIN);
    EXPECT_EQ(Mathf::RoundToInt(NAN), 0);
}

TEST(MathfTest, ScalarRulesAtTheirEdges) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Negative zero compares equal to zero, so it counts as non-negative.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);

    // Equal ends would divide by zero; the result is 0. The next line runs a falling range: (2.5 -
    // 10) / (0 - 10) = 0.75.
    EXPECT_EQ(Mathf::InverseLerp(2, 2, 5), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 0, 2.5f), 0.75f);
    EXPECT_EQ(Mathf::InverseLerp(0, 10, 20), 1.0f);
    EXPECT_EQ(Mathf::Lerp(0, 10, 1.5f), 10.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(0, 10, 1.5f), 15.0f);

    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    // The step limit is a magnitude, so it applies downwards as well.
    EXPECT_EQ(Mathf::MoveTowards(0, -10, 3), -3.0f);
    EXPECT_EQ(Mathf::MoveTowards(9, 10, 3), 10.0f);

    // The tolerance grows with the operands: half a unit passes at a million, while a difference
    // of 1e-5 fails at 1. Near zero only a floor smaller than 1e-7 remains.
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-7f));

    EXPECT_FLOAT_EQ(Mathf::Sin(90 * Mathf::Deg2Rad), 1.0f);
    // Atan2 takes y first, so this is the point (-1, 1) in the second quadrant.
    EXPECT_FLOAT_EQ(Mathf::Atan2(1, -1) * Mathf::Rad2Deg, 135.0f);
}

// ---------------------------------------------------------------- Defaults

TEST(MathDefaultsTest, DefaultsAreTheNeutralValues) {
    // A default color is opaque white, which leaves a color unchanged when multiplied;
    // three-argument construction is opaque too.
    EXPECT_EQ(Color(), Color::white());
    EXPECT_EQ(Color(0.2f, 0.4f, 0.6f).a, 1.0f);
    EXPECT_TRUE(SameRotation(Quaternion(), Quaternion::identity()));
    EXPECT_EQ(Vector3(), Vector3::zero());
}

TEST(ColorTest, LerpClampsAndBlendsEveryChannel) {
    EXPECT_EQ(Color::Lerp(Color::red(), Color::clear(), 2.0f), Color::clear());
    EXPECT_EQ(Color::Lerp(Color::red(), Color::clear(), -1.0f), Color::red());
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1.0f));
    // Alpha is blended like the other channels, so a quarter of the way from white to clear leaves
    // 0.75 in all four.
    EXPECT_EQ(Color::Lerp(Color::white(), Color::clear(), 0.25f), Color(0.75f, 0.75f, 0.75f, 0.75f));
    // Alpha takes part in equality, so the same red at half opacity differs.
    EXPECT_NE(Color::red(), Color(1.0f, 0.0f, 0.0f, 0.5f));
}

}  // namespace
