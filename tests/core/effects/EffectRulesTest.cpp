/*
 * Runs the free functions of gw::effects on plain values, with no world or component behind them.
 * Several tests walk a table of cases, comparing exactly where the arithmetic allows it and within
 * a small tolerance where rounding enters. The cases pin the edges: empty names, zero or negative
 * speeds, overflow, wrap-around and clamped counts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "core/effects/EffectRules.h"
#include "platform/Color.h"

namespace {

using namespace gw::effects;
using platform::Color;
using platform::Vector2;
using platform::Vector3;

// The last digit is read alone, raised by one and written back in its place: the 9 of Spark19
// becomes 10 after "Spark1", giving Spark110. A name without a digit at its end has no successor.
TEST(EffectRules, AStreamRunsToTheSiblingNumberedOneUp) {
    struct Case {
        const char* name;
        std::optional<std::string> next;
    };
    const Case cases[] = {
        {"Spark3", "Spark4"}, {"Spark0", "Spark1"}, {"Spark9", "Spark10"},
        {"Spark19", "Spark110"},  // only the last digit counts
        {"Spark", std::nullopt},   {"", std::nullopt}, {"Spark3a", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(NextNumberedName(c.name), c.next) << c.name;
}

TEST(EffectRules, AStreamsLifetimeIsItsWayOverItsSpeedWhenThatIsATime) {
    EXPECT_EQ(StreamLifetime(10.0f, 10.0f), 1.0f);
    EXPECT_EQ(StreamLifetime(3.0f, 12.0f), 0.25f);
    EXPECT_EQ(StreamLifetime(5.0f, 0.0f), std::nullopt);
    EXPECT_EQ(StreamLifetime(5.0f, -2.0f), std::nullopt);
    EXPECT_EQ(StreamLifetime(0.0f, 10.0f), std::nullopt);
    // The quotient, 1e60, is beyond what a float can hold, so there is no lifetime to give.
    EXPECT_EQ(StreamLifetime(1e30f, 1e-30f), std::nullopt);
}

TEST(EffectRules, TheAnimatedTextureScrollsWithTheClockAndWraps) {
    EXPECT_EQ(AnimatedTextureOffset(0.0, 0.5f), (Vector2{0.0f, 0.0f}));
    EXPECT_EQ(AnimatedTextureOffset(1.0, 0.5f), (Vector2{0.0f, 0.5f}));
    // Time times speed, less its whole turns: 3.0 * 0.5 = 1.5 leaves 0.5. A negative speed still
    // lands between 0 and 1, as -0.25 becomes 0.75 below.
    EXPECT_EQ(AnimatedTextureOffset(3.0, 0.5f), (Vector2{0.0f, 0.5f}));
    EXPECT_EQ(AnimatedTextureOffset(2.0, 0.5f), (Vector2{0.0f, 0.0f}));
    EXPECT_EQ(AnimatedTextureOffset(1.0, -0.25f), (Vector2{0.0f, 0.75f}));
    // Days into a run the scroll is still as fine as on its first second.
    EXPECT_NEAR(AnimatedTextureOffset(1'000'000.25, 1.0f).y, 0.25f, 1e-6f);
}

TEST(EffectRules, TheOffsetTextureStepsByFrameTimeAndSnapsBackAtAFullTurn) {
    struct Case {
        Vector2 offset;
        float dt, speedX, speedY;
        Vector2 expected;
    };
    const Case cases[] = {
        {{0.0f, 0.0f}, 1.0f, 0.0f, 25.0f, {0.0f, 0.04f}},
        {{0.5f, 0.5f}, 1.0f, 0.0f, 0.0f, {0.5f, 0.5f}},      // both axes off
        {{0.0f, 0.0f}, 1.0f, 4.0f, 2.0f, {0.25f, 0.5f}},
        {{0.3f, 1.0f}, 1.0f, 0.0f, 25.0f, {0.0f, 0.04f}},    // y wrapped: both reset
        {{1.2f, 0.3f}, 1.0f, 0.0f, 25.0f, {0.0f, 0.04f}},    // x wrapped: both reset
        {{0.0f, -1.0f}, 1.0f, 0.0f, -25.0f, {0.0f, -0.04f}},  // backwards wraps too
        {{0.0f, 0.99f}, 1.0f, 0.0f, 25.0f, {0.0f, 1.03f}},   // it snaps on the next frame
    };
    for (const Case& c : cases) {
        const Vector2 got = OffsetTextureStep(c.offset, c.dt, c.speedX, c.speedY);
        EXPECT_NEAR(got.x, c.expected.x, 1e-6f);
        EXPECT_NEAR(got.y, c.expected.y, 1e-6f);
    }
}

TEST(EffectRules, TheFrameRateReadsWithTwoDecimalsInTheColourOfItsBand) {
    struct Case {
        float fps;
        const char* text;
        Color color;
    };
    // The bands include their lower bounds: green from 25, yellow from 15, red below that.
    const Case cases[] = {
        {59.94f, "59.94 FPS", Color::green()}, {25.0f, "25.00 FPS", Color::green()},
        {24.99f, "24.99 FPS", Color::yellow()}, {15.0f, "15.00 FPS", Color::yellow()},
        {14.99f, "14.99 FPS", Color::red()},   {0.0f, "0.00 FPS", Color::red()},
        {120.456f, "120.46 FPS", Color::green()},
    };
    for (const Case& c : cases) EXPECT_EQ(FrameRateLabelFor(c.fps), (FrameRateLabel{c.text, c.color})) << c.fps;
}

TEST(EffectRules, ACurveHasTwoToTwentyPointsOnItsBezier) {
    EXPECT_EQ(CurvePointCount(-3), 2);
    EXPECT_EQ(CurvePointCount(0), 2);
    EXPECT_EQ(CurvePointCount(1), 2);
    EXPECT_EQ(CurvePointCount(2), 2);
    EXPECT_EQ(CurvePointCount(12), 12);
    EXPECT_EQ(CurvePointCount(20), 20);
    EXPECT_EQ(CurvePointCount(21), 20);

    // At the middle the weights are 1/4, 1/2 and 1/4, so x = 0 + 1 + 1, y = 0 + 2 + 0 and z = 0 +
    // 0 + 0.5.
    const Vector3 p0{0, 0, 0}, p1{2, 4, 0}, p2{4, 0, 2};
    EXPECT_EQ(BezierPoint(p0, p1, p2, 0.0), p0);
    EXPECT_EQ(BezierPoint(p0, p1, p2, 1.0), p2);
    EXPECT_EQ(BezierPoint(p0, p1, p2, 0.5), (Vector3{2.0f, 2.0f, 0.5f}));
}

TEST(EffectRules, AVelocityTurnsTowardTheWayByAtMostItsShareKeepingItsSpeed) {
    struct Case {
        Vector3 velocity;
        Vector3 way;
        float maxDegrees;
        Vector3 expected;
    };
    // Sine and cosine of 45 degrees: a speed of 2 turned halfway splits into 2 * r, about 1.414,
    // on both axes.
    const float r = std::sqrt(0.5f);
    const Case cases[] = {
        {{2, 0, 0}, {0, 5, 0}, 90.0f, {0, 2, 0}},
        {{2, 0, 0}, {0, 5, 0}, 45.0f, {2 * r, 2 * r, 0}},
        {{2, 0, 0}, {0, 5, 0}, 180.0f, {0, 2, 0}},  // no overshoot
        {{0, 0, 0}, {0, 5, 0}, 45.0f, {0, 0, 0}},   // nothing to turn
        {{2, 0, 0}, {0, 0, 0}, 45.0f, {2, 0, 0}},   // nowhere to go
        {{2, 0, 0}, {-1, 0, 0}, 90.0f, {0, 2, 0}},  // straight behind: about the screen axis
    };
    for (const Case& c : cases) {
        const Vector3 got = TurnVelocityToward(c.velocity, c.way, c.maxDegrees * 3.14159265f / 180.0f);
        EXPECT_NEAR(got.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(got.y, c.expected.y, 1e-5f);
        EXPECT_NEAR(got.z, c.expected.z, 1e-5f);
    }
}

}  // namespace
