/*
 * Tests the fixed physics step: how many steps a stretch of game time yields, where they fall
 * among a frame's callbacks, who receives them, and how they move bodies. A watcher component
 * records its callbacks, while the body tests read position and velocity after a known number of
 * frames. The harness gives every frame a set length, so the step counts can be worked out by
 * hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Quaternion.h"
#include "platform/Rigidbody.h"
#include "platform/Rigidbody2D.h"
#include "platform/Time.h"

namespace {

using namespace platform;

// Writes down the callbacks it gets, in order.
class StepWatcher : public Behaviour {
public:
    void Start() override { calls.push_back("Start"); }
    void FixedUpdate() override {
        calls.push_back("FixedUpdate");
        ++steps;
    }
    void Update() override { calls.push_back("Update"); }

    std::vector<std::string> calls;
    int steps = 0;
};

class PhysicsStepTest : public ::testing::Test {
protected:
    // 1/64 is exact in binary, so 64 frames add up to exactly one second with no rounding.
    void SetUp() override { h.SetFrameTime(1.0f / 64.0f); }
    // The time scale is static and would otherwise carry over into the next test.
    void TearDown() override { Time::SetTimeScale(1.0f); }

    Harness h;
};

TEST_F(PhysicsStepTest, StepsFollowGameTimeAtTheirOwnRate) {
    StepWatcher& watcher = h.world().Create("Watcher").AddComponent<StepWatcher>();
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);

    h.RunFrames(64);  // one second of play
    // One second at 0.02 s a step is 50 steps. At a tenth of the speed the next 64 frames hold 0.1
    // s of game time, so 5 more.
    EXPECT_EQ(watcher.steps, 50);

    Time::SetTimeScale(0.1f);
    h.RunFrames(64);  // one second of slow time: a tenth of a second of game time
    EXPECT_EQ(watcher.steps, 55);

    Time::SetTimeScale(0.0f);
    h.RunFrames(64);
    EXPECT_EQ(watcher.steps, 55) << "no step in pause";
}

TEST_F(PhysicsStepTest, AComponentStartsBeforeItsFirstStepAndEachStepComesBeforeTheFramesUpdate) {
    // A frame as long as a step gives one step per frame, which makes the order of callbacks easy
    // to read.
    h.SetFrameTime(0.02f);
    StepWatcher& watcher = h.world().Create("Watcher").AddComponent<StepWatcher>();
    h.RunFrames(2);
    EXPECT_EQ(watcher.calls, (std::vector<std::string>{"Start", "FixedUpdate", "Update", "FixedUpdate", "Update"}));
}

TEST_F(PhysicsStepTest, ADisabledOrInactiveComponentGetsNoStep) {
    GameObject& off = h.world().Create("Off");
    StepWatcher& inactive = off.AddComponent<StepWatcher>();
    StepWatcher& disabled = h.world().Create("Disabled").AddComponent<StepWatcher>();
    h.RunFrames(1);
    off.SetActive(false);
    disabled.SetEnabled(false);
    // Both watchers have been through the same single frame, so one count serves for both.
    const int before = disabled.steps;
    h.RunFrames(10);
    EXPECT_EQ(disabled.steps, before);
    EXPECT_EQ(inactive.steps, before);
}

TEST_F(PhysicsStepTest, ABodyMovesByItsVelocityEachStepUnlessKinematicOrInactive) {
    Rigidbody& moving = h.world().Create("Moving").AddComponent<Rigidbody>();
    moving.velocity = {1.0f, -2.0f, 0.5f};
    Rigidbody& kinematic = h.world().Create("Kinematic").AddComponent<Rigidbody>();
    kinematic.velocity = {1.0f, 0.0f, 0.0f};
    kinematic.isKinematic = true;
    GameObject& off = h.world().Create("Off");
    off.AddComponent<Rigidbody>().velocity = {1.0f, 0.0f, 0.0f};
    off.SetActive(false);

    h.RunFrames(64);  // 50 steps of 0.02 s
    // 50 steps of 0.02 s add up to one second, so the position equals the velocity. The tolerance
    // allows for rounding over the 50 additions.
    const Vector3 at = moving.transform().position();
    EXPECT_NEAR(at.x, 1.0f, 1e-4f);
    EXPECT_NEAR(at.y, -2.0f, 1e-4f);
    EXPECT_NEAR(at.z, 0.5f, 1e-4f);
    EXPECT_EQ(kinematic.transform().position(), Vector3::zero());
    EXPECT_EQ(off.transform().position(), Vector3::zero());
}

TEST_F(PhysicsStepTest, AForceInTheBodysOwnAxesTurnsWithItAndIsUsedUpByOneStep) {
    h.SetFrameTime(0.02f);
    GameObject& object = h.world().Create("Body");
    object.transform().SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, 90.0f));  // its right is the world's up
    Rigidbody2D& body = object.AddComponent<Rigidbody2D>();
    body.mass = 2.0f;
    // A frame without force leaves the body at rest, so the movement below comes from the force
    // alone.
    h.RunFrames(1);

    body.AddRelativeForce({10.0f, 0.0f});
    // The force is turned into world axes when it is added: 10 along the body's right becomes 10
    // up.
    EXPECT_NEAR(body.pendingForce().x, 0.0f, 1e-5f);
    EXPECT_NEAR(body.pendingForce().y, 10.0f, 1e-5f);
    h.RunFrames(1);
    // Velocity 10 / 2 × 0.02 = 0.1 up, and one step of it.
    EXPECT_NEAR(body.velocity.x, 0.0f, 1e-5f);
    EXPECT_NEAR(body.velocity.y, 0.1f, 1e-5f);
    EXPECT_NEAR(object.transform().position().y, 0.002f, 1e-6f);
    EXPECT_EQ(body.pendingForce().y, 0.0f);

    h.RunFrames(1);  // no new force: it coasts
    EXPECT_NEAR(body.velocity.y, 0.1f, 1e-5f);
    // Another 0.1 × 0.02 = 0.002 on top of the first. Had the force lasted, the velocity would
    // have grown to 0.2.
    EXPECT_NEAR(object.transform().position().y, 0.004f, 1e-6f);
}

}  // namespace
