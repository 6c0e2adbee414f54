/*
 * Runs the laser guns of the plane, the ship and the tank through game time and compares beam,
 * door and collider with a timetable. Fight prepares the arena and notes when fire was opened, and
 * RunTo then moves to times counted from that moment. The cannon tests set the arena up
 * themselves, because the cannon's clock starts with the call of the boss and not with the opening
 * of fire. Parts are fetched by their index in the grade's list, so stage, level and index have to
 * match.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "bosses/plane/SmallWingTurret.h"
#include "bosses/plane/TailGun.h"
#include "bosses/ship/BottomLaserGun.h"
#include "bosses/tank/CannonTank.h"
#include "content/Layers.h"
#include "content/ObjectBuilders.h"
#include "core/TagsAndLayers.h"
#include "core/sound/SoundManager.h"
#include "enemies/EnemyDamage.h"
#include "platform/Animation.h"
#include "platform/AudioSource.h"
#include "platform/Collider2D.h"
#include "tests/bosses/BossGunArena.h"

namespace {

using boss_arena::BossGunArenaTest;
using gw::BossPlane;
using gw::BossShip;
using gw::BossTank;
using gw::FireLaserEvent;
using platform::GameObject;

// 180 / pi, to turn the radians of atan2 into degrees.
constexpr float kDegrees = 57.29578f;

class BossLaserGunTest : public BossGunArenaTest {
protected:
    // The arena at `stage` with the boss of `level`, the plane's stand-in
    // below it, the scroll held still, fire opened.
    void Fight(int stage, int level) {
        Load(stage, level);
        gw::GameManager::canMove = false;
        AddPlane({0.0f, -8.0f, 0.0f});
        OpenFire();
        opened_ = platform::Time::time();
    }
    // Runs until `seconds` after fire was opened.
    void RunTo(float seconds) { h.Run(opened_ + seconds - platform::Time::time()); }

    // The beam is stretched along y: 0 is fully drawn in, 1 fully out.
    static float BeamOut(const FireLaserEvent& event) { return event.Laser->transform().localScale().y; }

    float opened_ = 0.0f;
};

TEST_F(BossLaserGunTest, TheFirstBeamComesTwoSecondsAfterTheWaveThenOneEverySevenHurting100) {
    Fight(4, 2);  // a plane of grade 2: its tail gun is in the first wave
    gw::TailGun& gun = PartAt<BossPlane, gw::TailGun>(2);
    FireLaserEvent& event = *gun.laserEvent;
    EXPECT_EQ(gun.damage, 100);
    EXPECT_EQ(event.Beam()->GetComponent<gw::EnemyDamage>()->damage, 100);
    EXPECT_EQ(event.Beam()->tag, platform::Name{gw::kTagLaser});

    struct Step {
        float at;  // after fire was opened
        bool shooting;
        float out;  // how far the beam is out, -1: not checked
    };
    // The shot clip's event comes 0.3 s into it; the beam is out in 0.25 s,
    // stays 2 s and is drawn in as fast.
    for (const Step& step : {Step{1.9f, false, 0.0f}, Step{2.25f, false, 0.0f}, Step{2.35f, true, -1.0f},
                             Step{2.7f, true, 1.0f}, Step{4.25f, true, 1.0f}, Step{4.4f, false, -1.0f},
                             Step{4.7f, false, 0.0f}, Step{9.25f, false, 0.0f}, Step{9.4f, true, -1.0f},
                             Step{16.4f, true, -1.0f}}) {
        RunTo(step.at);
        EXPECT_EQ(event.laserShooting, step.shooting) << "at " << step.at;
        if (step.out >= 0.0f) {
            EXPECT_NEAR(BeamOut(event), step.out, 1e-4f) << "at " << step.at;
        }
    }
}

TEST_F(BossLaserGunTest, AGunThatDiesWithItsBeamOutDrawsItInAtOnceAndSwitchesTheLaserOffSoonAfter) {
    Fight(4, 2);
    gw::TailGun& gun = PartAt<BossPlane, gw::TailGun>(2);
    FireLaserEvent& event = *gun.laserEvent;
    // Within the 2.55 to 4.3 s in which the beam is fully out.
    RunTo(2.8f);
    ASSERT_TRUE(event.laserShooting);
    const int pool = boss<BossPlane>().health;
    const int left = gun.health;
    // Far more than the gun has left, to show that the boss's pool loses just the gun's remaining
    // health and not the whole hit.
    gun.gameObject().SendMessage("TakeDamage", INT_MAX / 2);
    EXPECT_TRUE(gun.dead());
    EXPECT_EQ(boss<BossPlane>().health, pool - left);
    EXPECT_FALSE(event.dontInvertLaser);
    // Just over the 0.25 s a beam takes to be drawn in. Left alone, it would still be out until
    // 4.3 s.
    h.Run(0.3f);
    EXPECT_NEAR(BeamOut(event), 0.0f, 1e-4f) << "drawn in at once";
    EXPECT_TRUE(event.Laser->activeSelf());
    // Together with the 0.3 s above this makes 0.8 s after the death, just past the 0.75 s at
    // which the laser object goes off.
    h.Run(0.5f);
    EXPECT_FALSE(event.Laser->activeSelf()) << "off 0.75 s after the death";
    // Its pending retract only sets the clip back; it never fires again.
    RunTo(20.0f);
    EXPECT_FALSE(event.laserShooting);
    EXPECT_FALSE(gun.IsInvoking("FireLaser"));
    EXPECT_TRUE(gun.damaged->activeInHierarchy());
}

TEST_F(BossLaserGunTest, TheShipsBottomGunCanBeHitOnlyOnceItsDoorIsOpen) {
    Fight(5, 2);  // a ship of grade 2: the bottom gun is in the first wave
    gw::BottomLaserGun& gun = PartAt<BossShip, gw::BottomLaserGun>(2);
    auto& collider = *gun.GetComponent<platform::Collider2D>();
    EXPECT_FALSE(collider.enabled());
    // The door moves at 2 s, so the checks at 1.9 and 2.05 s enclose it. Collider and door have to
    // change together.
    RunTo(1.9f);
    EXPECT_FALSE(collider.enabled());
    EXPECT_FALSE(gun.doorAnimation->isPlaying());
    RunTo(2.05f);
    EXPECT_TRUE(collider.enabled());
    EXPECT_TRUE(gun.doorAnimation->isPlaying());
    // Its first beam comes laserInitialTime after the door.
    RunTo(4.25f);
    EXPECT_FALSE(gun.laserEvent->laserShooting);
    RunTo(4.4f);
    EXPECT_TRUE(gun.laserEvent->laserShooting);
}

TEST_F(BossLaserGunTest, TheCannonFiresFromElevenAndAHalfSecondsAfterItsStartWaveOpenOrNot) {
    Load(6, 2);
    gw::GameManager::canMove = false;
    AddPlane({0.0f, -8.0f, 0.0f});
    // Taken before the call, since all the cannon's times here are counted from it. Fire is not
    // opened by the test.
    const float called = platform::Time::time();
    builder().CallBoss();
    h.RunFrames(1);
    gw::CannonTank& cannon = PartAt<BossTank, gw::CannonTank>(6);
    ASSERT_TRUE(h.RunUntil([&] { return cannon.doorAnimation->isPlaying(); }, 12.0f));
    EXPECT_NEAR(platform::Time::time() - called, 11.5f, 0.05f);
    EXPECT_EQ(view().openWave, 1) << "its own wave is not open";
    // The door is open and the gun about to fire, yet it cannot be hit: the collider waits for the
    // cannon's wave, the door does not.
    EXPECT_FALSE(cannon.GetComponent<platform::Collider2D>()->enabled());
    ASSERT_TRUE(h.RunUntil([&] { return cannon.laserEvent->laserShooting; }, 3.0f));
    EXPECT_NEAR(platform::Time::time() - called, 11.5f + 2.0f + 0.3f, 0.05f);
}

TEST_F(BossLaserGunTest, ACannonKilledBeforeItsDoorOpensNeverFires) {
    Load(6, 2);
    gw::GameManager::canMove = false;
    AddPlane({0.0f, -8.0f, 0.0f});
    const float called = platform::Time::time();
    Arrive();
    gw::CannonTank& cannon = PartAt<BossTank, gw::CannonTank>(6);
    // The killing is repeated on every check because a later wave's parts can be hit only once the
    // waves before them are down, and the cannon is not in the first.
    ASSERT_TRUE(h.RunUntil(
        [&] {
            KillOpenParts();
            return cannon.dead();
        },
        10.0f));
    // Guards the test itself: a cannon that died after its door opened at 11.5 s would prove
    // nothing about the door staying shut.
    ASSERT_LT(platform::Time::time() - called, 11.0f);
    // Up to 16 s after the call, well past the 13.8 s at which a living cannon's first beam comes.
    h.Run(called + 16.0f - platform::Time::time());
    EXPECT_FALSE(cannon.doorAnimation->isPlaying());
    EXPECT_FLOAT_EQ(cannon.doorAnimation->transform().localPosition().x, 0.0f) << "the door stayed shut";
    EXPECT_FALSE(cannon.laserEvent->laserShooting);
    EXPECT_FALSE(cannon.IsInvoking());
}

TEST_F(BossLaserGunTest, TheCannonTurnsTwentyFourDegreesASecondAndStopsAtSixty) {
    Load(6, 2);
    gw::GameManager::canMove = false;
    GameObject& plane = AddPlane({-12.0f, -6.0f, 0.0f});  // well to the left
    builder().CallBoss();
    h.RunFrames(1);
    gw::CannonTank& cannon = PartAt<BossTank, gw::CannonTank>(6);
    // The angle of the cannon's downward axis: 0 straight down, positive to the left. A direction
    // of (-0.5, -0.866) gives atan2(0.5, 0.866), which is 30 degrees.
    auto angle = [&] {
        const platform::Vector3 down = cannon.transform().up() * -1.0f;
        return std::atan2(-down.x, -down.y) * kDegrees;
    };
    EXPECT_NEAR(angle(), 0.0f, 0.5f);
    h.Run(1.0f);
    EXPECT_NEAR(angle(), 24.0f, 0.5f);
    // Four seconds at 24 degrees a second would make 96, but the limit of 60 is reached after 2.5
    // s and held.
    h.Run(3.0f);
    EXPECT_NEAR(angle(), 60.0f, 0.01f) << "held at its reach";
    // The plane up and to the right: it swings to its right side.
    plane.transform().SetLocalPosition({12.0f, 14.0f, 0.0f});
    // From 60 to -60 is 120 degrees, which takes 5 s, so 6 s leave one to spare.
    h.Run(6.0f);
    EXPECT_NEAR(angle(), -60.0f, 0.01f);
}

TEST_F(BossLaserGunTest, TheBossesOwnBeamsAndBulletsNeverHurtItsParts) {
    Fight(1, 1);
    auto& turret = PartAt<BossPlane, gw::SmallWingTurret>(0);
    const int health = turret.health;
    // Both objects carry the laser's tag and lie right on the turret, so it is their layer that
    // has to keep them from hurting it.
    for (const char* layer : {content::kLayerEnemyBullet, content::kLayerEnemyPlane}) {
        GameObject& beam = h.world().Create(std::string("Beam") + layer);
        beam.tag = platform::Name{gw::kTagLaser};
        beam.layer = content::LayerIndex(layer);
        beam.transform().SetPosition(turret.transform().position());
        content::AddBoxTrigger(beam, {0.5f, 0.5f});
    }
    // Time for several repeats of a 0.1 s damage tick, so continuous damage would show as well as
    // a single hit.
    h.Run(0.5f);
    EXPECT_EQ(turret.health, health);
    EXPECT_FALSE(turret.continuousDamage);
}

}  // namespace
