/*
 * Plays whole boss fights in the arena and reads off what the main gun has done at chosen moments.
 * A test calls in a boss by stage and level, lets time run or beats the first two waves to open
 * the third, then counts active clones by name and inspects the gun, its MainGunFireEvent and its
 * clips. Waits are cumulative: peeks are timed from the call-in, third wave attacks from the
 * opening of that wave, so changing one wait shifts every check after it. Most waits end slightly
 * before or after an event to bracket it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>
#include <vector>
#include <string>

#include "bosses/plane/MainGun.h"
#include "bosses/ship/ShipMainGun.h"
#include "bosses/tank/TankMainGun.h"
#include "bosses/weapons/MainGunFireEvent.h"
#include "bosses/weapons/MainGunRules.h"
#include "core/plane/TovikPlane.h"
#include "enemies/EnemyDamage.h"
#include "platform/Animation.h"
#include "platform/AnimationState.h"
#include "platform/Collider2D.h"
#include "platform/Renderer.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "tests/bosses/BossArena.h"

// The main guns in the arena, on the real templates: the peeks, the third
// wave's fire, the unique weapons by grade and stage, and the fall.

namespace {

using boss_arena::BossArenaTest;
using gw::BossPlane;
using gw::BossShip;
using gw::BossTank;
using gw::MainGunFireEvent;
using platform::GameObject;

// The scene's objects of this name, below the roots or anywhere.
int CountNamed(const platform::Transform& at, const std::string& name) {
    // The name must match exactly, so spawned copies are looked up with their "(Clone)" ending.
    // Inactive objects do not count.
    int count = at.gameObject().name == name && at.gameObject().activeInHierarchy() ? 1 : 0;
    for (const platform::Transform* child : at.children()) count += CountNamed(*child, name);
    return count;
}

// Adds to the arena the ways to reach the main gun, to count what it spawned and to bring the
// fight to its third wave.
class MainGunTest : public BossArenaTest {
protected:
    // The main gun: the last of the grade's list.
    static GameObject& gunObject() {
        // One boss component is expected on the object. The tank comes last and is not checked, so
        // a new boss family needs its own branch before it.
        const auto* plane = bossObject().GetComponent<BossPlane>();
        if (plane != nullptr) return *plane->GradeList().back();
        const auto* ship = bossObject().GetComponent<BossShip>();
        if (ship != nullptr) return *ship->GradeList().back();
        return *bossObject().GetComponent<BossTank>()->GradeList().back();
    }
    // Looked up on each call and not stored, since a test may call in several bosses and must then
    // reach the gun of the latest one.
    static MainGunFireEvent& driver() { return *gunObject().GetComponent<MainGunFireEvent>(); }
    static platform::Animation& clips() { return *gunObject().GetComponent<platform::Animation>(); }
    int Count(const std::string& name) {
        int count = 0;
        // Starts from every root because volleys lie at the top of the scene while lasers hang
        // below the gun.
        for (GameObject* root : h.world().roots()) count += CountNamed(root->transform(), name);
        return count;
    }

    // The stars lying within a burst's reach of `spot`.
    int StarsAround(const platform::Vector3& spot) {
        int count = 0;
        for (GameObject* root : h.world().roots()) {
            if (root->name != "StarHolder(Clone)") continue;
            // The reach is a square of 6 units to each side, not a circle; the extra 0.01 absorbs
            // rounding at its edge.
            const platform::Vector3 at = root->transform().position();
            count += std::fabs(at.x - spot.x) <= 6.01f && std::fabs(at.y - spot.y) <= 6.01f ? 1 : 0;
        }
        return count;
    }

    // Set up as the stage flow calls it in.
    void CallIn(int stage, int level) {
        // The arena has to be loaded for this stage and level before its builder can call the
        // boss.
        Load(stage, level);
        builder().CallBoss();
        h.RunFrames(1);
    }

    // Both waves of parts beaten: the third wave, the main gun alone, opens.
    void OpenTheThirdWave() {
        // The parts can be beaten only wave by wave, so each kill waits for the next wave to open,
        // for at most 2 seconds. A failed ASSERT leaves only this helper; the calling test goes
        // on.
        OpenFire();
        KillOpenParts();
        ASSERT_TRUE(h.RunUntil([] { return view().openWave == 2; }, 2.0f));
        KillOpenParts();
        ASSERT_TRUE(h.RunUntil([] { return view().openWave == 3; }, 2.0f));
    }
};

TEST_F(MainGunTest, FromSeventeenSecondsTheGunPeeksEverySevenFiringAVolleyAndGoesBackTwoSecondsLater) {
    CallIn(1, 1);
    auto& gun = *gunObject().GetComponent<gw::MainGun>();
    // Stops a tenth of a second short of the first peek at 17.
    h.Run(16.9f);
    EXPECT_FALSE(gun.fired);
    EXPECT_FALSE(clips().isPlaying());
    h.Run(0.2f);
    EXPECT_TRUE(gun.fired);
    EXPECT_TRUE(clips().IsPlaying("MainGunArrivingAnimation"));
    EXPECT_EQ(Count("MainGunBullets(Clone)"), 0) << "the clip fires when the gun is nearly out";
    // At 17.9 seconds the clip has reached its fire event, which comes about 0.8 seconds into the
    // arrival.
    h.Run(0.8f);
    EXPECT_EQ(Count("MainGunBullets(Clone)"), 1);
    h.Run(1.1f);  // 19.1 s: back in, firing nothing
    EXPECT_FALSE(gun.fired);
    EXPECT_TRUE(driver().dontFire);
    // Going back in is the arrival clip played backwards, so it passes the same fire event again;
    // dontFire keeps that pass from launching a volley.
    EXPECT_FLOAT_EQ(clips()["MainGunArrivingAnimation"].speed, -1.0f);
    h.Run(2.0f);  // the reset
    EXPECT_FALSE(driver().dontFire);
    // The second peek began at 24.0 but its volley is due only at about 24.8, so a count of 0 here
    // can only mean that the first volley is gone.
    h.Run(3.4f);  // 24.5 s: the first volley has gone by itself
    EXPECT_EQ(Count("MainGunBullets(Clone)"), 0);
    h.Run(0.5f);
    EXPECT_EQ(Count("MainGunBullets(Clone)"), 1) << "the second peek";
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0u);
}

// The expected damage, number of volleys and clip speed for one stage and grade.
struct VolleyCase {
    int stage;
    int level;
    int damage;
    int volleys;
    float speed;
};

void PrintTo(const VolleyCase& c, std::ostream* os) { *os << "stage " << c.stage << " grade " << c.level; }

// WithParamInterface adds only the parameter; TestWithParam would bring in a second testing::Test
// base beside the one MainGunTest already has.
class RegularVolleys : public MainGunTest, public ::testing::WithParamInterface<VolleyCase> {};

TEST_P(RegularVolleys, CarryTheStagesDamageAtTheLevelsSpeedTurningFifteenDegreesEach) {
    const VolleyCase& c = GetParam();
    CallIn(c.stage, c.level);
    // Volleys of one peek follow each other by half a second. For three of them this waits 17 +
    // 0.8 + 1.0 + 0.05 = 18.85 seconds, just before the gun goes back in at 19.
    h.Run(17.0f + 0.8f + 0.5f * static_cast<float>(c.volleys - 1) + 0.05f);
    std::vector<GameObject*> volleys;
    // The roots are taken in scene order, which the turn check below relies on being the order of
    // firing.
    for (GameObject* root : h.world().roots()) {
        if (root->name == "MainGunBullets(Clone)") volleys.push_back(root);
    }
    ASSERT_EQ(static_cast<int>(volleys.size()), c.volleys);
    for (std::size_t i = 0; i < volleys.size(); ++i) {
        GameObject& bullet = volleys[i]->transform().GetChild(0).GetChild(0).gameObject();
        EXPECT_EQ(bullet.GetComponent<gw::EnemyDamage>()->damage, c.damage);
        EXPECT_FLOAT_EQ((*volleys[i]->GetComponent<platform::Animation>())[MainGunFireEvent::kVolleyClip].speed,
                        c.speed);
        if (i > 0) {
            // Plain subtraction is enough: the first angle is at most 19 and two more turns add
            // 30, so no volley passes 360 degrees.
            const float turn = volleys[i]->transform().eulerAngles().z - volleys[i - 1]->transform().eulerAngles().z;
            EXPECT_NEAR(turn, 15.0f, 1e-3f);
        }
    }
    // The first volley's angle is random, so only its range can be checked.
    const float first = volleys[0]->transform().eulerAngles().z;
    EXPECT_GE(first, 0.0f);
    EXPECT_LE(first, 19.0f);
}

// Stages 1 and 4 bring the plane, 2 and 5 the ship, 3 the tank. Damage is base plus ten per stage,
// as in 70 + 50 = 120 for stage 5, and only the ship at grade 3 fires three volleys.
INSTANTIATE_TEST_SUITE_P(ByFamilyAndGrade, RegularVolleys,
                         ::testing::Values(VolleyCase{1, 1, 50, 1, 0.75f}, VolleyCase{4, 3, 80, 1, 1.35f},
                                           VolleyCase{2, 1, 90, 1, 0.75f}, VolleyCase{5, 3, 120, 3, 1.35f},
                                           VolleyCase{3, 2, 100, 1, 1.0f}),
                         [](const auto& test) {
                             return "Stage" + std::to_string(test.param.stage) + "Grade" +
                                    std::to_string(test.param.level);
                         });

TEST_F(MainGunTest, TheThirdWaveBringsTheGunOutForGoodWithTheUniqueWeaponFirstAndTheVolleyTwoSecondsOn) {
    CallIn(1, 1);
    OpenTheThirdWave();
    auto& gun = *gunObject().GetComponent<gw::MainGun>();
    EXPECT_TRUE(gun.open());
    EXPECT_TRUE(gun.alwaysVisible);
    EXPECT_TRUE(driver().thirdWaveEnabled);
    // It was in: it comes out at double speed and that arrival fires nothing.
    EXPECT_TRUE(clips().IsPlaying("MainGunArrivingAnimation"));
    EXPECT_FLOAT_EQ(clips()["MainGunArrivingAnimation"].speed, 2.0f);
    // 0.45 and then 0.55 seconds after the opening bracket the first waves at 0.5.
    h.Run(0.45f);
    EXPECT_EQ(Count("PlaneUniqueWeapon1_Waves(Clone)"), 0);
    h.Run(0.1f);
    EXPECT_EQ(Count("PlaneUniqueWeapon1_Waves(Clone)"), 1) << "the waves, 0.5 s after the wave opened";
    // Now at 1.85 seconds: the arrival has long finished, so a volley present here would have come
    // from its clip event.
    h.Run(1.3f);
    EXPECT_EQ(Count("MainGunBullets(Clone)"), 0);
    EXPECT_FALSE(driver().dontFire) << "the arrival's call of Fire cleared it";
    h.Run(0.2f);
    EXPECT_EQ(Count("MainGunBullets(Clone)"), 1) << "the first regular attack, 2 s after the wave opened";
    // Level 1: the waves again every 2 s, the volley every 5 s; it never goes back in.
    h.Run(5.0f);
    // At 7.05 seconds several waves have been fired. Older ones may have left already, hence a
    // lower bound and not an exact count.
    EXPECT_GE(Count("PlaneUniqueWeapon1_Waves(Clone)"), 2);
    EXPECT_EQ(Count("MainGunBullets(Clone)"), 1);
    EXPECT_TRUE(gun.alwaysVisible);
    // No return is scheduled, unlike after a peek.
    EXPECT_FALSE(gun.IsInvoking(gw::MainGun::kMainGunInverse));
}

TEST_F(MainGunTest, ALevelTwoBossLetsItsRocketsGoOneByOneEverySevenSeconds) {
    CallIn(4, 2);  // the plane, grade 2: the rockets
    EXPECT_EQ(driver().uniqueWeapon->name, "PlaneUniqueWeapon2_Rockets");
    OpenTheThirdWave();
    h.Run(0.55f);
    ASSERT_EQ(Count("PlaneUniqueWeapon2_Rockets(Clone)"), 1);
    GameObject& copy = *driver().gun;
    // The copy holds its rockets as children that start switched off, so the active ones are those
    // launched. It must not be called after the copy has gone.
    auto launched = [&copy] {
        int on = 0;
        for (platform::Transform* child : copy.transform().children()) on += child->gameObject().activeSelf() ? 1 : 0;
        return on;
    };
    EXPECT_EQ(launched(), 1);
    h.Run(0.5f);
    EXPECT_EQ(launched(), 2);
    h.Run(1.0f);
    // At 2.05 seconds rockets have left at 0.5, 1.0, 1.5 and 2.0.
    EXPECT_EQ(launched(), 4);
    h.Run(4.5f);  // 6.55 s after the wave opened: the first has gone by itself
    EXPECT_EQ(Count("PlaneUniqueWeapon2_Rockets(Clone)"), 0);
    h.Run(1.0f);  // the second, 7 s after the first
    EXPECT_EQ(Count("PlaneUniqueWeapon2_Rockets(Clone)"), 1);
}

TEST_F(MainGunTest, ABossRocketHitsForThirtyPerStageAndAHundredAndFortyAndTheBombsKeepTheirOwn) {
    CallIn(6, 2);  // the tank, grade 2: the bombs
    MainGunFireEvent& fire = driver();
    EXPECT_EQ(fire.uniqueWeapon->name, "PlaneUniqueWeapon5_Bombs");
    h.Run(1.1f);  // the damages are in the templates
    // UniqueFire is called directly here, without a third wave, so the level it picks the attack
    // by is set by hand.
    fire.bossLevel = 2;
    fire.UniqueFire();
    h.RunFrames(2);
    ASSERT_TRUE(fire.gun);
    // 150 is the template's own damage, untouched by stage 6.
    EXPECT_EQ(fire.gun->transform().GetChild(0).gameObject().GetComponent<gw::EnemyDamage>()->damage, 150);
    // The bombs hang two levels above the gun, as their CopyParent entry says.
    EXPECT_EQ(fire.gun->transform().parent(), gunObject().transform().parent()->parent());

    // The rockets in its place, before their damage is written.
    CallIn(6, 2);
    // The swap has to come before the 1.1 second wait, or the damage would be worked out for the
    // bombs instead.
    driver().uniqueWeapon = platform::Resources::Load("BossWeapon/PlaneUniqueWeapon2_Rockets");
    h.Run(1.1f);
    driver().bossLevel = 2;
    driver().UniqueFire();
    h.RunFrames(2);
    platform::Transform* rocket = driver().gun->transform().Find("RocketHolder0/AnimationHolder/Rocket");
    ASSERT_NE(rocket, nullptr);
    // This makes 320, not the 120 that UniqueDamage gives for rockets at stage 6.
    EXPECT_EQ(rocket->gameObject().GetComponent<gw::EnemyDamage>()->damage, 6 * 30 + 140);
}

TEST_F(MainGunTest, FromStageTenEveryBossDrawsItsWeaponAndStageNineKeepsTheTemplates) {
    CallIn(9, 1);
    EXPECT_EQ(driver().uniqueWeapon->name, "PlaneUniqueWeapon1_Waves");
    std::set<std::string> drawn;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        // The seed is set before the call-in because the weapon is drawn during it. Fixed seeds
        // keep the twelve draws, at stages 11 to 22, the same on each run.
        h.SetSeed(seed);
        CallIn(10 + static_cast<int>(seed), 1);
        ASSERT_TRUE(driver().uniqueWeapon);
        drawn.insert(driver().uniqueWeapon->name);
    }
    // Draws may repeat, so four different weapons out of twelve draws are enough to show that the
    // choice varies.
    EXPECT_GE(drawn.size(), 4u);
    for (const std::string& name : drawn) EXPECT_EQ(name.rfind("PlaneUniqueWeapon", 0), 0u) << name;
}

TEST_F(MainGunTest, ALevelOneBossWithoutTheWavesAndALevelTwoWithTheBladesNeverFireAUniqueAttack) {
    for (const auto& [stage, level, weapon] : {std::tuple{1, 1, "BossWeapon/PlaneUniqueWeapon2_Rockets"},
                                               std::tuple{4, 2, "BossWeapon/PlaneUniqueWeapon6_Blades"}}) {
        SCOPED_TRACE(weapon);
        CallIn(stage, level);
        driver().uniqueWeapon = platform::Resources::Load(weapon);
        OpenTheThirdWave();
        // Eight seconds cover the first attempt at 0.5 and, at level 2, the next one at 7.5.
        h.Run(8.0f);
        EXPECT_FALSE(driver().gun);
        // The repeating call goes on although each turn finds no attack for this level and weapon.
        EXPECT_TRUE(gunObject().GetComponent<gw::MainGun>()->IsInvoking(gw::MainGun::kFireUniqueWeapon));
    }
}

TEST_F(MainGunTest, TheLasersSpinAndRetractAndTheGunsFallRetractsThemAtOnce) {
    CallIn(7, 3);  // the plane, grade 3: the four lasers
    OpenTheThirdWave();
    h.Run(0.55f);
    MainGunFireEvent& fire = driver();
    ASSERT_TRUE(fire.gun);
    EXPECT_EQ(fire.gun->transform().parent(), &gunObject().transform());
    EXPECT_EQ(fire.lasers, MainGunFireEvent::kLasersOut);
    h.Run(1.0f);  // out for a second, then spinning
    const float before = fire.gun->transform().localEulerAngles().z;
    h.Run(1.0f);
    // The one degree of tolerance allows for time advancing in whole frames.
    EXPECT_NEAR(fire.gun->transform().localEulerAngles().z - before, 45.0f, 1.0f) << "45 degrees a second";

    // 1 << 28 is far more than the gun's health and still small enough that subtracting it cannot
    // overflow an int.
    gunObject().SendMessage("TakeDamage", 1 << 28);
    EXPECT_EQ(fire.lasers, MainGunFireEvent::kLasersRetracted);
    GameObject& launch = fire.gun->transform().Find("Laser0/LaserHolder/AnimationHolder")->gameObject();
    EXPECT_FLOAT_EQ((*launch.GetComponent<platform::Animation>())[MainGunFireEvent::kLaserLaunchClip].speed, -1.0f);
    // Kept as a reference while the driver still holds the lasers, to see them switched off a
    // second later.
    GameObject& copy = *fire.gun;
    h.Run(1.05f);
    EXPECT_FALSE(copy.activeSelf()) << "switched off a second after the fall";
    h.Run(4.0f);
    EXPECT_EQ(fire.lasers, MainGunFireEvent::kNoLasers);
}

TEST_F(MainGunTest, ALevelTwoBossWithTheReversingLasersSpinsOneWayAtFortyFive) {
    CallIn(4, 2);
    driver().uniqueWeapon = platform::Resources::Load("BossWeapon/PlaneUniqueWeapon7_FourLasersReversible");
    OpenTheThirdWave();
    h.Run(1.55f);
    ASSERT_TRUE(driver().gun);
    // Four samples a second apart would catch a change of direction, since the value is signed and
    // has to stay at 45.
    for (int step = 0; step < 4; ++step) {
        h.Run(1.0f);
        EXPECT_EQ(driver().laserRotationAngle, 45);
    }
}

TEST_F(MainGunTest, TheFallEndsTheBossOnceWithStarsTheWreckAndAnInvinciblePlane) {
    CallIn(2, 1);
    BossShip& ship = boss<BossShip>();
    OpenTheThirdWave();
    auto& gun = *gunObject().GetComponent<gw::ShipMainGun>();
    gw::GameManager::canMove = false;  // the stars stay in view
    h.Run(2.0f);  // the turrets' bursts are over
    const platform::Vector3 spot = gunObject().transform().position();
    // Stars already lying there from the turrets are counted first, so that only the gun's own
    // burst is measured.
    const int starsBefore = StarsAround(spot);
    const int remaining = gun.health;
    const int pool = ship.health;
    // The extra 500 shows that the overkill is not taken from the ship's pool.
    gunObject().SendMessage("TakeDamage", remaining + 500);
    EXPECT_TRUE(gun.destroyed());
    EXPECT_EQ(ship.health, pool - remaining) << "the ship's pool loses what was left of the gun";
    EXPECT_FALSE(gunObject().GetComponent<platform::Collider2D>()->enabled());
    EXPECT_FALSE(gun.bodyNormal->activeSelf());
    EXPECT_TRUE(gun.bodyDamaged->activeSelf());
    EXPECT_TRUE(gun.explosion->activeSelf());
    gunObject().SendMessage("TakeDamage", 1000);  // once down, nothing more
    EXPECT_EQ(ship.health, pool - remaining);
    // The boss does not start dying within the hit itself but a moment later, inside the next 0.2
    // seconds.
    EXPECT_FALSE(view().dying);
    h.Run(0.2f);
    EXPECT_TRUE(view().dying);
    h.Run(3.6f);
    const int stars = StarsAround(spot) - starsBefore;
    EXPECT_GE(stars, 25);
    EXPECT_LE(stars, 35);
    // This message would appear had the second hit, or anything else, ended the boss again.
    EXPECT_FALSE(platform::Log::Contains(platform::LogLevel::Info, "DestroyBoss outside the fight or again"));
}

TEST_F(MainGunTest, WhileThePlayersPlaneHasNoHealthTheGunOnlyFlashesAndTheNextHitAfterBringsItDown) {
    CallIn(3, 1);
    BossTank& tank = boss<BossTank>();
    OpenTheThirdWave();
    auto& gun = *gunObject().GetComponent<gw::TankMainGun>();
    const int remaining = gun.health;
    const int pool = tank.health;
    // A plane in the scene, down and waiting for keep-playing.
    h.world().Create("TovikPlane").AddComponent<gw::TovikPlane>();
    h.RunFrames(1);
    // Health is static and is zeroed after the plane's first frame, so that its start-up cannot
    // overwrite the zero.
    gw::TovikPlane::health = 0;
    gunObject().SendMessage("TakeDamage", remaining + 40);
    EXPECT_FALSE(gun.destroyed());
    EXPECT_EQ(gun.health, -40);
    EXPECT_EQ(tank.health, pool - remaining);
    EXPECT_TRUE(gun.mainGunHit->GetComponent<platform::Renderer>()->enabled()) << "the hit flash";
    // The gun goes from -40 to -70 while the pool stays where it was.
    gunObject().SendMessage("TakeDamage", 30);
    EXPECT_EQ(tank.health, pool - remaining) << "a gun below 0 gives nothing back to the pool";
    h.Run(0.2f);
    EXPECT_FALSE(gun.mainGunHit->GetComponent<platform::Renderer>()->enabled());
    gw::TovikPlane::health = 100;
    // One point is enough: the gun is already below 0 and only the player's lack of health held
    // back its fall.
    gunObject().SendMessage("TakeDamage", 1);
    EXPECT_TRUE(gun.destroyed());
    ASSERT_TRUE(h.RunUntil([] { return view().dying; }, 0.5f));
}

TEST_F(MainGunTest, ThePlanesLethalHitEmptiesThePool) {
    CallIn(1, 1);
    OpenTheThirdWave();
    auto& gun = *gunObject().GetComponent<gw::MainGun>();
    // The hit equals the gun's health exactly, so the pool can reach 0 only through the plane's
    // EmptiesPool rule.
    gunObject().SendMessage("TakeDamage", gun.health);
    EXPECT_TRUE(gun.destroyed());
    EXPECT_EQ(gun.health, 0);
    EXPECT_EQ(boss<BossPlane>().health, 0);
}

TEST_F(MainGunTest, WithoutAUniqueWeaponTheGunStillFightsAndFalls) {
    CallIn(1, 1);
    // Cleared before the third wave opens, so that its first unique attack already finds no
    // weapon.
    driver().uniqueWeapon = {};
    OpenTheThirdWave();
    // Three seconds go past both the unique attack due at 0.5 and the first volley at 2.
    h.Run(3.0f);
    EXPECT_TRUE(driver().uniqueDisabled());
    EXPECT_FALSE(driver().gun);
    EXPECT_EQ(Count("MainGunBullets(Clone)"), 1);
    ASSERT_TRUE(BeatTheBoss());
}

}  // namespace
