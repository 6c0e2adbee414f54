/*
 * Runs the effect components inside a simulated world and checks what they leave on particles,
 * materials, texts, lines, bodies and transforms. A test builds its objects, adds the component,
 * sets its public fields and only then lets the harness run frames, since the components act as
 * frames go by. Expected values are worked out from the frame time, so a change of frame time or
 * frame count shifts them. The time scale and the log are shared beyond a single test, which is
 * why the fixture puts them back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/effects/AnimatedTexture.h"
#include "core/effects/DestroyObject.h"
#include "core/effects/DrawCurve.h"
#include "core/effects/GlobalVariables.h"
#include "core/effects/HUDFPS1.h"
#include "core/effects/HUDFPSnewUI.h"
#include "core/effects/LightningBolt.h"
#include "core/effects/Missile.h"
#include "core/effects/OP.h"
#include "core/effects/OffsetTexture.h"
#include "core/effects/ParticleFollow.h"
#include "core/effects/ParticleFollowPublicTarget.h"
#include "core/effects/ttt.h"
#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/LineRenderer.h"
#include "platform/Log.h"
#include "platform/Material.h"
#include "platform/ParticleSystem.h"
#include "platform/Quaternion.h"
#include "platform/Ref.h"
#include "platform/Rigidbody.h"
#include "platform/Rigidbody2D.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/TextMesh.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::Material;
using platform::Ref;
using platform::Time;
using platform::Vector2;
using platform::Vector3;

// A power of two is exact in binary, so frame times add up without rounding: 32 frames are exactly
// half a second and 64 exactly one.
constexpr float kFrame = 1.0f / 64.0f;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class EffectsTest : public ::testing::Test {
protected:
    // Clearing the log matters to the test that counts warnings: one left by an earlier test would
    // let it pass for nothing.
    void SetUp() override {
        platform::Log::SetEcho(false);
        platform::Log::Clear();
        h.SetFrameTime(kFrame);
    }
    void TearDown() override {
        // Tests slow or stop time through this static setting; left at 0.1 or 0, it would carry
        // over into the next test.
        Time::SetTimeScale(1.0f);
        platform::Log::SetEcho(true);
    }

    GameObject& Create(const char* name, Vector3 at = {}, platform::Transform* parent = nullptr) {
        GameObject& object = h.world().Create(name, parent);
        // The position is local, so for an object with a parent it is relative to that parent.
        object.transform().SetLocalPosition(at);
        return object;
    }

    platform::Harness h;
};

// ---------------------------------------------------------------- particle streams

// An emitter of slow particles shooting up, in the world's space.
platform::ParticleSystem& Emitter(GameObject& object) {
    auto& system = object.AddComponent<platform::ParticleSystem>();
    // One unit a second straight up differs from the velocities the streams should give, so a
    // particle that was never steered shows up in the checks.
    system.startSpeed = 1.0f;
    system.direction = {0.0f, 1.0f, 0.0f};
    // Eight a second is one particle every eight frames, so the short runs below still have some
    // to look at.
    system.emissionRate = 8.0f;
    system.simulateInWorldSpace = true;
    return system;
}

TEST_F(EffectsTest, AStreamRunsToTheNextNumberedSiblingArrivingAsItsParticlesDie) {
    GameObject& parent = Create("Streams");
    GameObject& from = Create("Spark3", {0.0f, 0.0f, 0.0f}, &parent.transform());
    Create("Spark4", {6.0f, 8.0f, 5.0f}, &parent.transform());  // 10 across the screen, deeper too
    auto& system = Emitter(from);
    auto& stream = from.AddComponent<gw::ParticleFollow>();
    h.RunFrames(1);
    ASSERT_NE(stream.FinishObject.Get(), nullptr);
    EXPECT_EQ(stream.FinishObject->name, "Spark4");
    // The lifetime counts x and y only: sqrt(6 * 6 + 8 * 8) = 10, over a speed of 10, is 1 second.
    // The depth of 5 is left out here but is still part of the velocity checked below.
    EXPECT_FLOAT_EQ(system.startLifetime, 1.0f) << "10 units in the plane at 10 a second";

    h.RunFrames(20);
    ASSERT_GT(system.particleCount(), 0);
    for (const platform::Particle& p : system.particles()) {
        // Older than a frame and a half means the stream has had a frame in which to steer the
        // particle; a newer one may not have been reached yet.
        if (p.remainingLifetime < p.startLifetime - kFrame * 1.5f) {
            ExpectNear(p.velocity, Vector3{6.0f, 8.0f, 5.0f});
            // Where it is bound for: the target, as its life runs out.
            ExpectNear(p.position + p.velocity * p.remainingLifetime, Vector3{6.0f, 8.0f, 5.0f}, 0.2f);
        } else {
            // Emitted in the frame just run: its own velocity still.
            ExpectNear(p.velocity, Vector3{0.0f, 1.0f, 0.0f});
        }
    }
}

TEST_F(EffectsTest, AStreamBendsWhenItsTargetMoves) {
    GameObject& from = Create("Emitter");
    GameObject& target = Create("Target", {10.0f, 0.0f, 0.0f});
    auto& system = Emitter(from);
    auto& stream = from.AddComponent<gw::ParticleFollowPublicTarget>();
    stream.FinishObject = &target;
    stream.speed = 5.0f;
    h.RunFrames(1);
    // The way is 10 and the speed 5, hence 2 seconds.
    EXPECT_FLOAT_EQ(system.startLifetime, 2.0f);
    h.RunFrames(10);
    target.transform().SetLocalPosition({0.0f, 10.0f, 0.0f});
    h.RunFrames(2);
    for (const platform::Particle& p : system.particles()) {
        // Particles already in flight are redirected too: the new way (0, 10, 0) over 2 seconds
        // gives (0, 5, 0), wherever the particle is by then.
        if (p.remainingLifetime < p.startLifetime - kFrame * 1.5f) ExpectNear(p.velocity, Vector3{0.0f, 5.0f, 0.0f});
    }
}

TEST_F(EffectsTest, AStreamWithNoSpeedNoWayOrNoTargetLeavesItsParticlesAsTheSystemMakesThem) {
    struct Case {
        const char* name;
        float speed;
        Vector3 target;
        bool hasTarget;
    };
    const Case cases[] = {
        {"speed 0", 0.0f, {10.0f, 0.0f, 0.0f}, true},
        {"target on the emitter", 10.0f, {0.0f, 0.0f, 0.0f}, true},
        {"no target", 10.0f, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& from = Create("Emitter");
        auto& system = Emitter(from);
        // A value the stream would not work out itself, so finding 3 afterwards shows that it was
        // left alone.
        system.startLifetime = 3.0f;
        auto& stream = from.AddComponent<gw::ParticleFollowPublicTarget>();
        stream.speed = c.speed;
        if (c.hasTarget) stream.FinishObject = &Create("Target", c.target);
        h.RunFrames(30);
        EXPECT_EQ(system.startLifetime, 3.0f);
        ASSERT_GT(system.particleCount(), 0);
        for (const platform::Particle& p : system.particles()) {
            // A zero speed or a zero way would put infinities or NaN into the velocities if the
            // division went ahead.
            EXPECT_TRUE(std::isfinite(p.velocity.x) && std::isfinite(p.velocity.y) && std::isfinite(p.velocity.z));
        }
        // The cases share one world; without this the next case would run beside the old emitter.
        platform::Destroy(from);
    }
    // A name that does not end in a digit finds no sibling, and says so.
    GameObject& lost = Create("Spark");
    Emitter(lost);
    auto& stream = lost.AddComponent<gw::ParticleFollow>();
    h.RunFrames(2);
    EXPECT_FALSE(stream.FinishObject);
    EXPECT_GT(platform::Log::Count(platform::LogLevel::Warning), 0u);
}

// ---------------------------------------------------------------- texture scrollers, seed, self-destruction

TEST_F(EffectsTest, TheAnimatedTextureFollowsTheGameClock) {
    GameObject& object = Create("Water");
    auto& sprite = object.AddComponent<platform::SpriteRenderer>();
    object.AddComponent<gw::AnimatedTexture>().scrollSpeed = 0.5f;
    h.RunFrames(64);
    // 64 frames are one second, and 1 * 0.5 = 0.5; after 128 frames the product is 1.0, which
    // wraps to 0.
    EXPECT_NEAR(sprite.material().GetTextureOffset(Material::kMainTexture).y, 0.5f, 1e-5f);
    h.RunFrames(64);
    EXPECT_NEAR(sprite.material().GetTextureOffset(Material::kMainTexture).y, 0.0f, 1e-5f) << "one full turn";
    EXPECT_EQ(sprite.material().GetTextureOffset(Material::kMainTexture).x, 0.0f);
}

TEST_F(EffectsTest, TheOffsetTextureScrollsOnceEveryTwentyFiveSecondsAndSnapsBack) {
    GameObject& object = Create("Warp");
    auto& line = object.AddComponent<platform::LineRenderer>();  // any renderer will do
    object.AddComponent<gw::OffsetTexture>();
    auto offsetY = [&] { return line.material().GetTextureOffset(Material::kMainTexture).y; };
    h.Run(12.5f);
    // Half of the 25 seconds a turn takes with the component's default speeds.
    EXPECT_NEAR(offsetY(), 0.5f, 1e-3f);
    float highest = 0.0f;
    bool snapped = false;
    // Thirteen more seconds reach 25.5 in all, just past the full turn, so the snap must fall
    // inside this loop.
    for (int frame = 0; frame < 64 * 13; ++frame) {
        const float before = offsetY();
        h.RunFrames(1);
        highest = std::max(highest, offsetY());
        if (offsetY() < before) {
            snapped = true;
            // On the frame of the snap the offset restarts from 0 and takes its usual step: (1/64)
            // / 25 = 0.000625, not 0.
            EXPECT_NEAR(offsetY(), kFrame / 25.0f, 1e-6f);
        }
    }
    EXPECT_TRUE(snapped);
    // The wrap looks at the offset before the step, so the highest value seen may pass 1 by up to
    // one step; the last term allows for rounding.
    EXPECT_LT(highest, 1.0f + kFrame / 25.0f + 1e-5f);
}

TEST_F(EffectsTest, EachLightningBoltGetsASeedOfItsOwn) {
    GameObject& a = Create("BoltA");
    GameObject& b = Create("BoltB");
    auto& spriteA = a.AddComponent<platform::SpriteRenderer>();
    auto& spriteB = b.AddComponent<platform::SpriteRenderer>();
    a.AddComponent<gw::LightningBolt>();
    b.AddComponent<gw::LightningBolt>();
    h.RunFrames(1);
    const platform::Name seed{gw::LightningBolt::kStartSeed};
    ASSERT_TRUE(spriteA.material().HasFloat(seed));
    const float seedA = spriteA.material().GetFloat(seed);
    const float seedB = spriteB.material().GetFloat(seed);
    EXPECT_GE(seedA, 0.0f);
    EXPECT_LE(seedA, 1000.0f);
    EXPECT_NE(seedA, seedB);
    h.RunFrames(10);
    // Compared exactly: a seed drawn again in a later frame would make the bolt jump.
    EXPECT_EQ(spriteA.material().GetFloat(seed), seedA) << "set once";
}

TEST_F(EffectsTest, AnObjectGoesItsTimeInGameSecondsAfterItStarts) {
    GameObject& puff = Create("Puff");
    puff.AddComponent<gw::DestroyObject>();  // 3 s
    // The Ref turns false once the object is destroyed, so it can be asked after the object is
    // gone, which the plain reference puff cannot.
    const Ref<GameObject> gone = &puff;
    h.Run(1.0f);
    Time::SetTimeScale(0.1f);
    h.Run(10.0f);  // one game second
    Time::SetTimeScale(1.0f);
    // Game time so far is 1.0 + 10 * 0.1 = 2 seconds; this brings it to 2.95, just short of the 3,
    // and the last run to 3.05.
    h.Run(0.95f);
    EXPECT_TRUE(gone);
    h.Run(0.1f);
    EXPECT_FALSE(gone);
}

TEST_F(EffectsTest, TheMarkerComponentDoesNothing) {
    GameObject& object = Create("Globals");
    object.AddComponent<gw::GlobalVariables>();
    h.RunFrames(3);
    EXPECT_EQ(object.componentCount(), 1u);
}

// ---------------------------------------------------------------- frame-rate counters

template <class Counter>
struct CounterText;
// Tells the typed tests which text component a counter writes to. The general template has no
// body, so a counter added to Counters without its own specialisation does not compile.
template <>
struct CounterText<gw::HUDFPS1> {
    using Type = platform::TextMesh;
};
template <>
struct CounterText<gw::HUDFPSnewUI> {
    using Type = platform::Text;
};

// An empty layer over EffectsTest: the typed tests run once per counter type and still get the
// harness, set-up and tear-down.
template <class Counter>
class FrameRateCounterTest : public EffectsTest {};
using Counters = ::testing::Types<gw::HUDFPS1, gw::HUDFPSnewUI>;
TYPED_TEST_SUITE(FrameRateCounterTest, Counters);

TYPED_TEST(FrameRateCounterTest, ShowsTheRealRateInItsBandsColourEveryInterval) {
    using Text = typename CounterText<TypeParam>::Type;
    struct Case {
        float frameTime;
        const char* text;
        Color color;
    };
    const Case cases[] = {{1.0f / 64.0f, "64.00 FPS", Color::green()},
                          {1.0f / 20.0f, "20.00 FPS", Color::yellow()},
                          {1.0f / 10.0f, "10.00 FPS", Color::red()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case gets a harness with its own world and frame time, so that no counter or text
        // is carried over from the case before.
        platform::Harness local;
        local.SetFrameTime(c.frameTime);
        GameObject& object = local.world().Create("FPS");
        auto& text = object.template AddComponent<Text>();
        object.template AddComponent<TypeParam>();
        // The interval is half a second: 0.45 stays short of it and the further 0.1 goes past it.
        local.Run(0.45f);
        EXPECT_EQ(text.text, "") << "not before its first interval";
        local.Run(0.1f);
        EXPECT_EQ(text.text, c.text);
        EXPECT_EQ(text.color, c.color);
    }
}

TYPED_TEST(FrameRateCounterTest, CountsTheRealRateInSlowTimeAndSaysNothingInPause) {
    using Text = typename CounterText<TypeParam>::Type;
    // The base class depends on the type parameter here, so the members of EffectsTest have to be
    // reached through this->.
    GameObject& object = this->Create("FPS");
    auto& text = object.template AddComponent<Text>();
    auto& counter = object.template AddComponent<TypeParam>();
    this->h.RunFrames(32);  // half a second: the first interval
    ASSERT_EQ(text.text, "64.00 FPS");

    // Emptying the text makes the next write visible, as the rate shown would otherwise be the
    // same string as before.
    text.text.clear();
    Time::SetTimeScale(0.1f);
    this->h.RunFrames(300);  // the interval is half a second of game time: 320 frames of slow time
    EXPECT_EQ(text.text, "");
    // Half a game second at a scale of 0.1 is 5 real seconds, or 320 frames: 300 leave the text
    // empty and these 20 complete the interval. The rate still reads 64, as the slow-down is
    // divided out.
    this->h.RunFrames(20);
    EXPECT_EQ(text.text, "64.00 FPS");

    text.text.clear();
    Time::SetTimeScale(0.0f);
    this->h.RunFrames(200);
    EXPECT_EQ(text.text, "");
    // In pause both the scale and the frame's game time are 0, and dividing one by the other would
    // give NaN. Added to the sum once, it would spoil each later reading.
    EXPECT_TRUE(std::isfinite(counter.accum));
    Time::SetTimeScale(1.0f);
    this->h.RunFrames(32);
    EXPECT_EQ(text.text, "64.00 FPS") << "the paused frames are left out";
}

// ---------------------------------------------------------------- the curve marker

TEST_F(EffectsTest, TheCurveFollowsItsEndFromFixedStartAndMiddle) {
    GameObject& start = Create("Start", {0.0f, 0.0f, 0.0f});
    GameObject& middle = Create("Middle", {2.0f, 4.0f, 0.0f});
    GameObject& end = Create("End", {4.0f, 0.0f, 0.0f});
    GameObject& marker = Create("Raketa");
    GameObject& object = Create("Curve");
    auto& curve = object.AddComponent<gw::DrawCurve>();
    curve.start = &start;
    curve.middle = &middle;
    curve.end = &end;
    curve.Raketa = &marker;
    // The first frame fixes the start and middle points and adds the line; the end is read again
    // in later frames.
    h.RunFrames(1);

    auto* line = object.GetComponent<platform::LineRenderer>();
    ASSERT_NE(line, nullptr) << "added when there is none";
    EXPECT_TRUE(line->useWorldSpace);
    EXPECT_EQ(line->material().shader, gw::DrawCurve::kShader);
    EXPECT_EQ(line->startWidth, 0.2f);
    EXPECT_EQ(line->endColor, Color::white());
    // numberOfPoints is not set here, so 20 is the component's default.
    ASSERT_EQ(line->positionCount(), 20);
    ExpectNear(line->GetPosition(0), {0, 0, 0});
    ExpectNear(line->GetPosition(19), {4, 0, 0});

    start.transform().SetLocalPosition({-5.0f, 0.0f, 0.0f});
    middle.transform().SetLocalPosition({-5.0f, -5.0f, 0.0f});
    end.transform().SetLocalPosition({4.0f, 6.0f, 0.0f});
    h.RunFrames(1);
    // Start and middle were moved above, yet the curve still begins at the old start; only its
    // last point follows the end.
    ExpectNear(line->GetPosition(0), {0, 0, 0});
    ExpectNear(line->GetPosition(19), {4, 6, 0});
    // The middle point of the curve: a quarter of each end and half the pull.
    const Vector3 half = gw::effects::BezierPoint({0, 0, 0}, {2, 4, 0}, {4, 6, 0}, 9.0 / 19.0);
    // Twenty points have 19 gaps between them, so point i lies at i / 19 and point 9 at 9 / 19, a
    // little before the middle. The old middle point (2, 4, 0) goes into the sum, with the new
    // end.
    ExpectNear(line->GetPosition(9), half);
    ExpectNear(curve.ListaTacaka[9], half);
}

TEST_F(EffectsTest, TheMarkerWaitsThenVisitsEveryPointFacingTheScreenWithItsTopToTheEnd) {
    GameObject& start = Create("Start", {0.0f, 0.0f, 0.0f});
    GameObject& middle = Create("Middle", {0.0f, 5.0f, 0.0f});
    GameObject& end = Create("End", {5.0f, 5.0f, 0.0f});
    GameObject& marker = Create("Raketa", {50.0f, 50.0f, 0.0f});
    auto& curve = Create("Curve").AddComponent<gw::DrawCurve>();
    curve.start = &start;
    curve.middle = &middle;
    curve.end = &end;
    curve.Raketa = &marker;
    h.Run(1.15f);
    // Still at its own place far off the curve, so the wait is longer than 1.15 seconds; by 1.25
    // it has to be on the first point.
    ExpectNear(marker.transform().position(), {50, 50, 0});
    h.Run(0.1f);
    ExpectNear(marker.transform().position(), curve.ListaTacaka[0]);
    // The marker's up axis is what points at the end, while its forward axis stays on +z, so it
    // turns only within the screen plane.
    const Vector3 up = marker.transform().rotation() * Vector3::up();
    const Vector3 toEnd = (end.transform().position() - marker.transform().position()).normalized();
    ExpectNear(up, toEnd);
    ExpectNear(marker.transform().rotation() * Vector3::forward(), {0, 0, 1});
    // Twenty points a twentieth of a second apart (a little more, frame by frame).
    h.Run(1.5f);
    // Even at four frames of 1/64 a point, the 19 moves take about 1.19 seconds, so 1.5 is enough
    // to reach the last one.
    ExpectNear(marker.transform().position(), curve.ListaTacaka[19]);
}

TEST_F(EffectsTest, ACurveTakesTwoToTwentyPointsAndItsMarkerVisitsOnlyThose) {
    // One value below the range and one above it: 1 is raised to 2 points and 30 cut to 20.
    for (const int asked : {1, 30}) {
        SCOPED_TRACE(asked);
        platform::Harness local;
        local.SetFrameTime(kFrame);
        auto make = [&](const char* name, Vector3 at) -> GameObject& {
            GameObject& object = local.world().Create(name);
            object.transform().SetLocalPosition(at);
            return object;
        };
        GameObject& marker = make("Raketa", {50.0f, 50.0f, 0.0f});
        auto& curve = make("Curve", {}).AddComponent<gw::DrawCurve>();
        curve.start = &make("Start", {0.0f, 0.0f, 0.0f});
        curve.middle = &make("Middle", {0.0f, 5.0f, 0.0f});
        curve.end = &make("End", {5.0f, 5.0f, 0.0f});
        curve.Raketa = &marker;
        // Set before the first frame, as the other fields are, so that the curve is laid out with
        // this count from the beginning.
        curve.numberOfPoints = asked;
        local.Run(3.0f);
        const int drawn = asked < 2 ? 2 : 20;
        EXPECT_EQ(curve.lineRenderer->positionCount(), drawn);
        // The last point lies on the end whatever the count, so a marker that stopped early or ran
        // past the points drawn would not be here.
        ExpectNear(marker.transform().position(), {5, 5, 0});  // ended on the last point it drew
    }
}

// ---------------------------------------------------------------- homing movers

TEST_F(EffectsTest, AMissileTurnsItsVelocityAtItsRateKeepingItsSpeedInTheScreenPlane) {
    h.SetFrameTime(0.02f);  // one physics step a frame
    GameObject& target = Create("Target", {0.0f, 100.0f, 0.0f});
    GameObject& object = Create("Missile");
    auto& body = object.AddComponent<platform::Rigidbody>();
    body.velocity = {5.0f, 0.0f, 0.0f};
    auto& missile = object.AddComponent<gw::Missile>();
    missile.target = &target;
    // Far more than is flown here, so the missile does not run out of range during the test.
    missile.range = 1000.0f;
    missile.rotationRate = 90.0f;  // 1.8 degrees a step
    h.RunFrames(1);
    const float firstTurn = std::atan2(body.velocity.y, body.velocity.x) * 180.0f / 3.14159265f;
    EXPECT_NEAR(firstTurn, 1.8f, 0.05f);
    h.RunFrames(9);
    // Ten steps of 1.8 degrees make 18, still well short of the target's direction, so the turn
    // has not been cut off by arrival.
    EXPECT_NEAR(std::atan2(body.velocity.y, body.velocity.x) * 180.0f / 3.14159265f, 18.0f, 0.2f);
    EXPECT_NEAR(body.velocity.magnitude(), 5.0f, 1e-3f);
    EXPECT_EQ(body.velocity.z, 0.0f);
    // The range field is used up as it flies: 10 steps * 5 * 0.02 is 1 unit, which leaves 999.
    EXPECT_NEAR(missile.range, 1000.0f - 10 * 5.0f * 0.02f, 1e-3f);

    // A target out of the screen plane pulls it no deeper.
    target.transform().SetLocalPosition({0.0f, 100.0f, 50.0f});
    h.RunFrames(5);
    EXPECT_EQ(body.velocity.z, 0.0f);
    EXPECT_EQ(object.transform().position().z, 0.0f);
}

TEST_F(EffectsTest, AMissileIsGoneOnceItHasFlownItsRange) {
    h.SetFrameTime(0.02f);
    GameObject& object = Create("Missile");
    object.AddComponent<platform::Rigidbody>().velocity = {0.0f, 10.0f, 0.0f};
    object.AddComponent<gw::Missile>().range = 0.9f;  // flown within five steps
    const Ref<GameObject> missile = &object;
    // A step covers 10 * 0.02 = 0.2: four steps make 0.8, under the range of 0.9, and the fifth
    // makes 1.0.
    h.RunFrames(4);
    EXPECT_TRUE(missile);
    h.RunFrames(1);
    EXPECT_FALSE(missile);
}

TEST_F(EffectsTest, AHomingProjectileTurnsItsShareEachFrameAndFliesAlongItsNose) {
    GameObject& target = Create("Target", {10.0f, 0.0f, 0.0f});
    GameObject& object = Create("OP");
    auto& op = object.AddComponent<gw::OP>();
    op.target = &target;
    op.speed = 4.0f;
    // Long enough to keep the timed explosion out of this test.
    op.autoDestroyAfter = 100.0f;
    op.homingSensitivity = 0.5f;
    h.RunFrames(1);
    // Half of the 90 degrees from +z to the target, then a frame along the new nose.
    const Vector3 nose = object.transform().rotation() * Vector3::forward();
    ExpectNear(nose, {std::sqrt(0.5f), 0.0f, std::sqrt(0.5f)});
    // The turn comes before the move, so the first step of 4 / 64 = 0.0625 already goes along the
    // new nose rather than along +z.
    ExpectNear(object.transform().position(), nose * (4.0f * kFrame));
    h.RunFrames(40);
    // The share is taken from the angle still left, so 90 degrees become 45, then 22.5, and after
    // 40 more frames next to nothing remains.
    ExpectNear(object.transform().rotation() * Vector3::forward(), {1.0f, 0.0f, 0.0f}, 1e-2f);
}

TEST_F(EffectsTest, AHomingProjectileExplodesOnTimeEvenWithoutATarget) {
    // The template is not itself a blast in the world; copies of it carry the name
    // "Explosion(Clone)", which is what the searches below look for.
    GameObject& blast = h.world().CreateTemplate("Explosion");
    GameObject& object = Create("OP", {1.0f, 2.0f, 0.0f});
    auto& op = object.AddComponent<gw::OP>();
    // With no speed it stays put, so the explosion can be expected exactly where the projectile
    // was created.
    op.speed = 0.0f;
    op.autoDestroyAfter = 1.0f;
    op.explosion = &blast;
    const Ref<GameObject> projectile = &object;
    h.Run(0.95f);
    EXPECT_TRUE(projectile);
    EXPECT_EQ(h.world().Find("Explosion(Clone)"), nullptr);
    h.Run(0.1f);
    EXPECT_FALSE(projectile);
    GameObject* left = h.world().Find("Explosion(Clone)");
    ASSERT_NE(left, nullptr);
    ExpectNear(left->transform().position(), {1.0f, 2.0f, 0.0f});

    // Blown up early by an event, it leaves one explosion, not two.
    GameObject& early = Create("OP");
    auto& second = early.AddComponent<gw::OP>();
    second.autoDestroyAfter = 0.5f;
    second.explosion = &blast;
    h.RunFrames(1);
    // The same method is reached by its message name and then directly, with no frame run between,
    // and the half-second timer falls within the run that follows. Of these three triggers only
    // one may leave an explosion.
    early.SendMessage(platform::Name(gw::OP::kExplodeSelf));
    second.ExplodeSelf();
    h.Run(1.0f);
    int copies = 0;
    for (const GameObject* root : h.world().roots()) copies += root->name == "Explosion(Clone)" ? 1 : 0;
    // One copy from the first projectile and one from this one.
    EXPECT_EQ(copies, 2);
}

TEST_F(EffectsTest, ASteeringBodyIsPushedTowardItsTargetUpToItsTopSpeed) {
    h.SetFrameTime(0.02f);
    GameObject& target = Create("Target", {10.0f, 0.0f, 0.0f});
    GameObject& object = Create("Body");
    auto& body = object.AddComponent<platform::Rigidbody2D>();
    body.velocity = {0.0f, 3.0f};
    auto& steering = object.AddComponent<gw::ttt>();
    steering.Target = &target;
    steering.MaxSpeed = 4.0f;
    // Forces are gathered until a physics step applies them, so after a single frame the velocity
    // would still be the one set above.
    h.RunFrames(2);  // the first frame's push, stepped at the next frame's step
    // One step of force (4, 0) - (0, 3) at mass 1 (the target a hair lower by then).
    EXPECT_NEAR(body.velocity.x, 4.0f * 0.02f, 1e-3f);
    // The push is the wanted velocity less the current one, (4, -3); over 0.02 seconds at mass 1
    // it turns (0, 3) into (0.08, 2.94).
    EXPECT_NEAR(body.velocity.y, 3.0f - 3.0f * 0.02f, 1e-3f);
    // It closes on the velocity it wants, a share each step: in three seconds it
    // heads near enough at the target at near its top speed.
    h.RunFrames(150);
    const Vector3 way = target.transform().position() - object.transform().position();
    const Vector3 velocity{body.velocity.x, body.velocity.y, 0.0f};
    EXPECT_LT(Vector3::Angle(velocity, way), 15.0f);
    // A step closes 2% of the gap, and 0.98 to the power of 150 is about 0.05. Were the wanted
    // velocity fixed, the first gap of 5 would shrink to about 0.24, which is why the bounds are
    // this loose.
    EXPECT_NEAR(velocity.magnitude(), 4.0f, 0.3f);
    // The body has not passed the target yet; beyond it the way would point back and the angle
    // above would mean something else.
    EXPECT_LT(object.transform().position().x, 10.0f);
}

}  // namespace
