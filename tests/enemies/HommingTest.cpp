/*
 * Flies a rocket through simulated frames and checks how it turns toward the plane, how its
 * countdown ends it, and how it puts its carrier slot back. The fixture loads a scene with the
 * sound service and a bare object under the plane holder's name, and the rocket is added
 * afterwards with its own death clip. In the flight and countdown tests one frame runs first,
 * because the rocket looks up its target in its start. The countdown tests then start the routine
 * by hand and step time to either side of its deadlines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/sound/SoundService.h"
#include "core/sound/SoundManager.h"
#include "core/plane/TovikPlane.h"
#include "enemies/Homming.h"
#include "platform/Animation.h"
#include "platform/AnimationClip.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Quaternion.h"
#include "platform/Ref.h"
#include "platform/World.h"
#include "tests/enemies/EnemyTestScene.h"

namespace {

using enemy_test::EnemyHarness;
using gw::Homming;
using platform::GameObject;
using platform::Quaternion;
using platform::Vector3;
using platform::World;

// The plane holder somewhere in the view, and a rocket with its death clip.
class HommingTest : public ::testing::Test {
protected:
    void LoadWithPlaneAt(Vector3 planeAt) {
        scene.Load([planeAt](World& w) {
            content::BuildSoundService(w);
            w.Create(gw::TovikPlane::kHolderObject).transform().SetLocalPosition(planeAt);
        });
        scene.h.RunFrames(1);
    }

    // Without a parent, the position given is a world position; with one, it is relative to that
    // parent. Homming goes on last, so the Animation is already there when it comes up.
    Homming& AddRocket(Vector3 at, platform::Transform* parent = nullptr) {
        GameObject& rocket = scene.h.world().Create("HommingRocket", parent);
        rocket.transform().SetLocalPosition(at);
        auto& death = rocket.AddComponent<platform::Animation>();
        // Nothing but the rocket itself may start this animation, or the IsPlaying checks would
        // prove nothing about the countdown.
        death.playAutomatically = false;
        death.AddClip(std::make_shared<platform::AnimationClip>(Homming::kDeathClip, 0.5f));
        return rocket.AddComponent<Homming>();
    }

    // The rocket's nose: its own down axis.
    static Vector3 Nose(const Homming& rocket) { return rocket.transform().rotation() * Vector3{0.0f, -1.0f, 0.0f}; }

    EnemyHarness scene;
};

TEST_F(HommingTest, ARocketThatMustReverseTakesSixtyFramesAndFliesOnMeanwhile) {
    // Far above: the way to it hardly changes while the rocket turns.
    LoadWithPlaneAt({0.0f, 1000.0f, 0.0f});
    Homming& rocket = AddRocket({0.0f, 0.0f, 0.0f});
    // Nudged off the straight line, so the short way round is on one side.
    rocket.transform().SetLocalRotation(Quaternion::AngleAxis(0.5f, Vector3::forward()));
    // The unsigned angle in degrees, 0 to 180, between the nose and the way to the plane. atan2 of
    // cross and dot stays accurate near both ends, where an arc cosine would lose the hundredth of
    // a degree that the loop tests for.
    auto offCourse = [&rocket] {
        const Vector3 nose = Nose(rocket);
        const Vector3 way = rocket.Target->transform().position() - rocket.transform().position();
        const double cross = static_cast<double>(nose.x) * way.y - static_cast<double>(nose.y) * way.x;
        const double dot = static_cast<double>(nose.x) * way.x + static_cast<double>(nose.y) * way.y;
        return std::atan2(std::abs(cross), dot) * 180.0 / 3.14159265358979323846;
    };
    scene.h.RunFrames(1);  // its start finds the plane, and its first turn
    ASSERT_TRUE(rocket.Target);

    int frames = 1;
    float lowest = rocket.transform().position().y;
    // The cap of 100 frames ends the loop if the rocket never comes round; the count check below
    // then fails instead of the test hanging.
    while (offCourse() > 0.01 && frames < 100) {
        scene.h.RunFrames(1);
        lowest = std::min(lowest, rocket.transform().position().y);
        ++frames;
    }
    // 59 turns of 3 degrees make 177 and leave 2.5 to go, so the 60th turn finishes. The frame run
    // before the loop counts as the first.
    EXPECT_EQ(frames, 60) << "179.5 degrees at 3 a frame";
    // It flew on all the while along its nose: down first, round, and back up.
    EXPECT_LT(lowest, -0.2f);
    EXPECT_GT(std::abs(rocket.transform().position().x), 0.2f);
    const float y = rocket.transform().position().y;
    // 64 frames count as one second here, hence 3 units. At 3/64 of a unit and 3 degrees a frame,
    // the turn before it had a radius of about 0.9, well beyond the 0.2 limits above.
    scene.h.RunFrames(64);
    EXPECT_NEAR(rocket.transform().position().y, y + 3.0f, 0.01f) << "3 units a second toward the plane";
}

// The checks fall at 2.45, 2.55 and 2.75 seconds, around the explosion at 2.5 and the stop at 2.7.
// The plane is 15 units away and the rocket covers about 8, so it never arrives in that time.
TEST_F(HommingTest, TheCountdownPlaysDeathAfterTwoAndAHalfSecondsThenStopsTheRocket) {
    LoadWithPlaneAt({0.0f, -10.0f, 0.0f});
    Homming& rocket = AddRocket({0.0f, 5.0f, 0.0f});
    scene.h.RunFrames(1);
    rocket.StartRoutine(Homming::kAutoDestruct);  // as the rocket's clip starts it
    auto& death = *rocket.GetComponent<platform::Animation>();
    gw::SoundManager& sound = *gw::SoundManager::Instance();

    scene.h.Run(2.45f);
    EXPECT_FALSE(death.IsPlaying(Homming::kDeathClip));
    EXPECT_TRUE(rocket.enabled());
    scene.h.Run(0.1f);
    EXPECT_TRUE(death.IsPlaying(Homming::kDeathClip));
    EXPECT_TRUE(sound.enemyPlaneExplode->isPlaying());
    EXPECT_TRUE(rocket.enabled()) << "it still flies for 0.2 s";
    scene.h.Run(0.2f);
    EXPECT_FALSE(rocket.enabled());
    const Vector3 stopped = rocket.transform().position();
    scene.h.Run(0.5f);
    EXPECT_EQ(rocket.transform().position(), stopped);
}

TEST_F(HommingTest, ACancelledCountdownNeverExplodes) {
    LoadWithPlaneAt({0.0f, -10.0f, 0.0f});
    Homming& rocket = AddRocket({0.0f, 5.0f, 0.0f});
    scene.h.RunFrames(1);
    rocket.StartRoutine(Homming::kAutoDestruct);
    scene.h.Run(1.0f);
    rocket.AvoidAutoDestruction();
    // This brings the total to 4 seconds, past both the explosion and the stop that follows it.
    scene.h.Run(3.0f);
    EXPECT_FALSE(rocket.GetComponent<platform::Animation>()->IsPlaying(Homming::kDeathClip));
    EXPECT_FALSE(gw::SoundManager::Instance()->enemyPlaneExplode->isPlaying());
    // A death clip of 0.5 s begun at 2.5 s would be over by now, so the enabled flag is the
    // lasting sign that the routine did not run on.
    EXPECT_TRUE(rocket.enabled());
}

TEST_F(HommingTest, TheHelicopterEventBringsTheRocketBackOnlyWhenTheDrawnSlotIsInUse) {
    LoadWithPlaneAt({0.0f, -10.0f, 0.0f});
    World& w = scene.h.world();
    for (bool slotsInUse : {true, false}) {
        SCOPED_TRACE(slotsInUse ? "every slot in use" : "no slot in use");
        GameObject& carrier = w.Create("RocketCarrier");
        for (int i = 0; i < Homming::kCarrierSlots; ++i) {
            // The slots share one state, so the result does not depend on which of them is drawn.
            w.Create("Slot" + std::to_string(i), &carrier.transform()).SetActive(slotsInUse);
        }
        // The rocket's parent is its slot; the event may run on a rocket
        // that has flown away from it.
        platform::Transform& slot = carrier.transform().GetChild(0);
        slot.SetLocalPosition({1.0f, -2.0f, 0.0f});
        Homming& rocket = AddRocket({}, &slot);
        // A direct call also runs on an inactive object, which the second pass needs: its rocket
        // hangs under an inactive slot. What moves back to zero is the slot, not the rocket in it.
        rocket.HommingRocketHelicopterPosition();
        const Vector3 expected = slotsInUse ? Vector3{} : Vector3{1.0f, -2.0f, 0.0f};
        EXPECT_EQ(slot.localPosition(), expected);
    }
}

}  // namespace
