/*
 * Checks how the plane's main and side shots are launched, fly and return to their pools. A test
 * takes a shot by its index in the pool, launches it through the gun or by setting its initialized
 * flag, then steps frames and compares positions with a speed times the frame time. Two flags
 * carry the state: available while a shot waits in its pool, initialized from the launch request
 * until the shot takes off. Tests start from Ready, which silences the guns so that nothing else
 * launches.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/plane/PlaneManager.h"
#include "core/stage/GameManager.h"
#include "core/weapons/Bullet.h"
#include "core/weapons/SideBullet.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "tests/core/PlaneStage.h"

namespace {

using gw::Bullet;
using gw::PlaneManager;
using gw::SideBullet;
using platform::GameObject;
using platform::Transform;
using platform::Vector3;
using plane_stage::kFrame;
using plane_stage::PlaneStageTest;
using plane_stage::StageSetup;

class ShotTest : public PlaneStageTest {
protected:
    // Play under way with the guns held, every shot back in its pool.
    PlaneManager& Ready(const StageSetup& setup = {}) {
        // The order matters: play starts first, then the guns are held while 1.5 s pass, so shots
        // already in the air get home. Movement is switched off last, as the tests compare shots
        // with the plane's fire positions.
        PlaneManager& controller = Load(setup);
        StartPlay();
        controller.isShooting = false;
        h.Run(1.5f);
        gw::GameManager::canMove = false;
        return controller;
    }

    static GameObject& ShotOf(GameObject* pool, int index) {
        return pool->transform().GetChild(index).gameObject();
    }
    static GameObject& PartOf(GameObject& shot, int side) {
        // The shot's direct child is a holder, and the part that can be hit hangs under it, so
        // switching a part off leaves its holder's transform in place.
        return shot.transform().GetChild(side).GetChild(0).gameObject();
    }
};

TEST_F(ShotTest, AMainShotWaitsUntilItsGunFiresAndTakesOffOnTheNextFrame) {
    PlaneManager& controller = Ready();
    // The index wraps into 0 to 5, so 7 would pick child 1.
    GameObject& shot = ShotOf(controller.bulletPool.Get(), controller.bulletIndex % 6);
    auto& bullet = *shot.GetComponent<Bullet>();
    const Vector3 waiting = shot.transform().localPosition();
    EXPECT_FLOAT_EQ(waiting.x, -35.0f);
    h.RunFrames(3);
    EXPECT_FLOAT_EQ(shot.transform().localPosition().x, waiting.x) << "a waiting shot stays put";

    // A counter already at the fire rate makes the gun due at once, so a single frame with the
    // trigger on is enough for one shot.
    controller.fireRateCounter = controller.fireRate;
    controller.isShooting = true;
    h.RunFrames(1);
    controller.isShooting = false;
    // Both flags are true between the request and the take-off. The next frame clears them
    // together and moves the shot from the gun by a full step, 70 units a second times one frame.
    EXPECT_TRUE(bullet.initialized);
    EXPECT_TRUE(bullet.available);
    EXPECT_FLOAT_EQ(shot.transform().localPosition().x, waiting.x) << "fired this frame, off on the next";

    const Vector3 from = controller.firePosition->transform().position();
    h.RunFrames(1);
    EXPECT_FALSE(bullet.available);
    EXPECT_FALSE(bullet.initialized);
    EXPECT_FLOAT_EQ(shot.transform().position().x, from.x);
    EXPECT_NEAR(shot.transform().position().y, from.y + 70.0f * kFrame, 1e-4f);
}

TEST_F(ShotTest, AMainShotThatHitsFliesOnAndComesBackWholeAboveThePlayArea) {
    PlaneManager& controller = Ready();
    GameObject& shot = ShotOf(controller.bulletPool.Get(), 0);
    auto& bullet = *shot.GetComponent<Bullet>();
    bullet.initialized = true;
    h.RunFrames(2);
    ASSERT_FALSE(bullet.available);
    // An enemy switched the touching part of one shot of the pair off.
    PartOf(shot, 0).SetActive(false);
    float y = shot.transform().position().y;
    int frames = 0;
    // The frame limit makes a shot that never returns fail the assertion below instead of looping
    // forever.
    while (!bullet.available && frames < 200) {
        h.RunFrames(1);
        ++frames;
        // A returned shot already sits at its waiting place, so leaving here keeps y at the last
        // height seen in flight. The check after the loop adds one step to it to show that the
        // upper bound was crossed.
        if (bullet.available) break;
        EXPECT_NEAR(shot.transform().position().y, y + 70.0f * kFrame, 1e-3f) << "it keeps flying";
        y = shot.transform().position().y;
    }
    ASSERT_TRUE(bullet.available);
    EXPECT_GT(y + 70.0f * kFrame, controller.boundUp);
    EXPECT_FLOAT_EQ(shot.transform().localPosition().x, Bullet::kWaitingPlace.x);
    EXPECT_FLOAT_EQ(shot.transform().localPosition().y, Bullet::kWaitingPlace.y);
    EXPECT_TRUE(PartOf(shot, 0).activeSelf());
    EXPECT_TRUE(PartOf(shot, 1).activeSelf());
}

TEST_F(ShotTest, SideShotsClimbAtTheirAngleToBothSides) {
    PlaneManager& controller = Ready({.levels = {.sideGunLvl = 1}});
    GameObject& shot = ShotOf(controller.sideBulletPool.Get(), 0);
    auto& pair = *shot.GetComponent<SideBullet>();
    ASSERT_FLOAT_EQ(pair.angle, 60.0f);
    pair.initialized = true;
    const Vector3 from = controller.sideFirePosition->transform().position();
    h.RunFrames(1);
    ASSERT_FALSE(pair.available);
    // The distance is measured along the flight line. At 60 degrees half of it goes sideways and
    // about 0.87 of it upwards, on top of the 0.5 by which each holder starts beside the gun.
    const float step = 35.0f * kFrame;
    const Vector3 left = pair.leftBulletHolder->transform().position();
    const Vector3 right = pair.rightBulletHolder->transform().position();
    EXPECT_NEAR(right.x, from.x + 0.5f + std::cos(60.0f * platform::Mathf::Deg2Rad) * step, 1e-4f);
    EXPECT_NEAR(right.y, from.y + std::sin(60.0f * platform::Mathf::Deg2Rad) * step, 1e-4f);
    EXPECT_NEAR(left.x, from.x - 0.5f - std::cos(60.0f * platform::Mathf::Deg2Rad) * step, 1e-4f);
    EXPECT_NEAR(left.y, right.y, 1e-5f);
    // A climb of 60 degrees from the horizontal is 30 degrees off straight up, so the left sprite
    // turns by 30 and the right one by -30, which reads as 330.
    EXPECT_NEAR(pair.leftBullet->transform().eulerAngles().z, 30.0f, 1e-3f);
    EXPECT_NEAR(pair.rightBullet->transform().eulerAngles().z, 330.0f, 1e-3f);
}

TEST_F(ShotTest, ASidePairFromTheLeftEdgeComesBackOnlyOnceTheRightShotHasLeftTooNotAtTheTop) {
    PlaneManager& controller = Ready({.levels = {.sideGunLvl = 1}});
    Vector3 at = controller.transform().position();
    // From the left edge the left shot is soon out, while the right one has the whole width to
    // cross.
    at.x = controller.planeBoundsLeft;
    controller.transform().SetPosition(at);
    GameObject& shot = ShotOf(controller.sideBulletPool.Get(), 0);
    auto& pair = *shot.GetComponent<SideBullet>();
    PartOf(shot, 1).SetActive(false);  // the right shot hit something on its way
    pair.initialized = true;
    h.RunFrames(1);

    bool leftOut = false;
    bool aboveTop = false;
    int frames = 0;
    while (!pair.available && frames < 400) {
        const Vector3 left = pair.leftBulletHolder->transform().position();
        const Vector3 right = pair.rightBulletHolder->transform().position();
        // Both flags latch what was seen before the step, because the return puts the holders back
        // and wipes out the evidence.
        leftOut = leftOut || left.x < controller.boundLeft;
        aboveTop = aboveTop || right.y > controller.boundUp;
        if (right.x <= controller.boundRight) {
            EXPECT_FALSE(pair.available);
        }
        h.RunFrames(1);
        ++frames;
    }
    ASSERT_TRUE(pair.available);
    EXPECT_TRUE(leftOut);
    EXPECT_TRUE(aboveTop) << "long past the top of the play area";
    EXPECT_FLOAT_EQ(shot.transform().localPosition().x, -35.0f);
    EXPECT_FLOAT_EQ(pair.leftBulletHolder->transform().localPosition().x, -0.5f);
    EXPECT_FLOAT_EQ(pair.rightBulletHolder->transform().localPosition().x, 0.5f);
    EXPECT_TRUE(PartOf(shot, 1).activeSelf());
}

TEST_F(ShotTest, EverySidePoolLeavesThePlayAreaAndComesBackWhileTheGunFires) {
    for (int level : {1, 4, 8, 10}) {
        SCOPED_TRACE(level);
        PlaneManager& controller = Ready({.levels = {.sideGunLvl = level}});
        controller.isShooting = true;
        GameObject* pool = controller.sideBulletPool.Get();
        plane_stage::LaunchCounter counter(pool);
        for (int i = 0; i < 64 * 8; ++i) {
            h.RunFrames(1);
            counter.Sample();
        }
        // 8 s at one pair every 28 frames; a pool that never came back would
        // stop at its five pairs.
        EXPECT_GE(counter.launches(), 17);
    }
}

}  // namespace
