/*
 * Plays boss fights frame by frame in the arena and checks set-up, arrival, waves and destruction
 * against exact frame counts. A test loads a stage, calls the boss in, lets it open fire and then
 * kills its parts wave by wave until the stage is handed back. The order matters: the boss exists
 * only after Load and sets itself up only once called in, so a test changes its fields between the
 * two. Stage, gun level and score are static, so tests set the ones they depend on or compare with
 * a value read earlier.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "content/bosses/BossTable.h"
#include "content/bosses/PlaneTable.h"
#include "core/plane/TovikPlane.h"
#include "core/sound/SoundManager.h"
#include "platform/Animation.h"
#include "platform/Image.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include "tests/bosses/BossArena.h"
#include "tests/bosses/BossPartView.h"

namespace {

using boss_arena::BossArenaTest;
using boss_arena::kFrame;
using gw::BossPlane;
using gw::BossShip;
using gw::BossTank;
using platform::GameObject;

// Rounds to the nearest whole frame. The cast alone would drop a frame whenever the division lands
// a hair below a whole number; with a frame of 1/60 s, 0.75 s gives 45.
constexpr int FramesOf(float seconds) { return static_cast<int>(seconds / kFrame + 0.5f); }

// Takes the first child of the boss as the one that plays the clips, so a boss has to be loaded
// and that child has to stay first.
platform::Animation& AnimatedChild() {
    return *BossArenaTest::bossObject().transform().GetChild(0).gameObject().GetComponent<platform::Animation>();
}

// ---------------------------------------------------------------- set-up

TEST_F(BossArenaTest, ThePlaneAtStageOneWithMainGunLevelZeroSetsUpAPoolOf7775) {
    // Set before the boss is called in, because the health bonus is worked out from it during
    // set-up.
    gw::TovikPlane::mainGunLvl = 0;
    Load(1, 1);
    EXPECT_FALSE(view().setUp) << "set up only when called in";
    builder().CallBoss();
    h.RunFrames(1);

    BossPlane& plane = boss<BossPlane>();
    ASSERT_TRUE(plane.setUp());
    // The kinds it carries gain 1300, the main gun 1950; the others stay 0.
    EXPECT_EQ(plane.smallWingTurretHealth, 100 + 1300);
    EXPECT_EQ(plane.wingTurretSmallHealth, 150 + 1300);
    EXPECT_EQ(plane.mainGunHealth, 125 + 1950);
    EXPECT_EQ(plane.tailGunHealth, 0);
    EXPECT_EQ(plane.wingLaserGunLargeHealth, 0);
    // Two small wing turrets at 1400, two small turrets at 1450 and the main gun at 2075: 2800 +
    // 2900 + 2075 = 7775.
    EXPECT_EQ(plane.health, 7775);
    EXPECT_EQ(plane.healthStart, 7775);
    // The parts copied their kind's health with the bonus in it.
    int parts = 0;
    for (const auto& entry : plane.TurretsLevel1) {
        const auto part = *boss_parts::ViewOf(plane, *entry);
        EXPECT_EQ(part.health, plane.HealthOf(part.kind)) << entry->name;
        parts += part.health;
    }
    EXPECT_EQ(parts, 7775);
    // Counts the parts of the current wave still standing. Grade 1 starts with two, one on either
    // wing.
    EXPECT_EQ(plane.currentWave, 2);
    EXPECT_EQ(plane.leftWingCount, 1);
    EXPECT_EQ(plane.rightWingCount, 1);
    EXPECT_FLOAT_EQ(GameObject::Find("BossHealthBar")->GetComponent<platform::Image>()->fillAmount(), 1.0f);
}

TEST_F(BossArenaTest, TheBonusFollowsTheMainGunLevelAndFromStageTenTheStage) {
    gw::TovikPlane::mainGunLvl = 10;
    Load(12, 3);  // a tank of grade 3
    builder().CallBoss();
    h.RunFrames(1);
    const BossTank& tank = boss<BossTank>();
    // Level 10 raises the bonus to 1733, and to 2600 for the main gun; stage 12 takes 200 off
    // again. The cannon ends at 1853.
    EXPECT_EQ(tank.cannonHealth, 320 + 1733 - 200);
    EXPECT_EQ(tank.turretTopHealth, 230 + 1733 - 200);
    EXPECT_EQ(tank.mainGunHealth, 340 + 2600 - 200);
}

std::vector<platform::Color> TintColours() {
    std::vector<platform::Color> colours;
    for (const gw::TintPath& path : gw::PlaneFamily::kTint) {
        const std::string full = std::string(path.holder) + "/" + std::string(path.sprite);
        platform::Transform* sprite = BossArenaTest::bossObject().transform().Find(full);
        EXPECT_NE(sprite, nullptr) << full;
        // A missing sprite is reported and skipped, which leaves the list short, so the caller
        // checks the size before it uses the colours.
        if (sprite != nullptr) colours.push_back(sprite->gameObject().GetComponent<platform::SpriteRenderer>()->color);
    }
    return colours;
}

TEST_F(BossArenaTest, TheBossIsTintedOnlyFromStageTenInOneOfItsColours) {
    struct TintCase {
        int stage;
        bool emptyList;
        bool tinted;
    };
    // Stages 7, 10 and 13 meet the plane.
    for (const TintCase& c : {TintCase{7, false, false}, TintCase{10, false, true}, TintCase{13, true, false}}) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        // A fixed seed makes the choice of colour repeat from run to run.
        h.SetSeed(static_cast<std::uint64_t>(c.stage));
        Load(c.stage, 1);
        // Has to happen after Load, which makes the boss, and before CallBoss, which leads to the
        // set-up that tints it. With no colours to choose from, the boss stays white even at stage
        // 13.
        if (c.emptyList) boss<BossPlane>().bossColors.clear();
        builder().CallBoss();
        h.RunFrames(1);
        const std::vector<platform::Color> colours = TintColours();
        ASSERT_EQ(colours.size(), 18u);
        for (const platform::Color& colour : colours) EXPECT_EQ(colour, colours.front());
        // A tinted boss must have a colour from the default list, and an untinted one must be
        // white. Together the two checks also require that white is not in that list.
        const bool known = std::find(gw::kDefaultBossColors.begin(), gw::kDefaultBossColors.end(), colours.front()) !=
                           gw::kDefaultBossColors.end();
        EXPECT_EQ(known, c.tinted);
        EXPECT_EQ(colours.front() == platform::Color::white(), !c.tinted);
    }
}

TEST_F(BossArenaTest, WithoutItsHealthBarTheBossStillSetsUpAndFights) {
    Load(1, 1);
    // The bar goes before OpenFire calls the boss in, so the set-up has to manage without it and
    // log a warning instead.
    platform::Destroy(*GameObject::Find("BossHealthBar"));
    h.RunFrames(1);
    OpenFire();
    EXPECT_TRUE(platform::Log::Contains(platform::LogLevel::Warning, "BossHealthBar"));
    ASSERT_TRUE(BeatTheBoss());
}

TEST_F(BossArenaTest, ABossLevelOutsideOneToThreeIsTakenAsTheNearestGrade) {
    Load(1, 1);
    // Grade 0 is raised to 1 by the time the boss fights. The opening wave confirms it: two parts
    // for grade 1, where grades 2 and 3 of the plane open with three.
    boss<BossPlane>().bossLevel = 0;
    OpenFire();
    EXPECT_EQ(boss<BossPlane>().bossLevel, 1);
    EXPECT_EQ(view().currentWave, 2) << "grade 1's list opened";
}

// ---------------------------------------------------------------- arrival

TEST_F(BossArenaTest, AfterOneSecondTheScrollEasesByAFifthAFrameThenTheBossIsPlacedAndRides) {
    Load(1, 1);
    // Starts above the boss's 4.5 so that there is something to ease down; the next test covers a
    // scroll already at that speed.
    rig().speed = 6.0f;
    builder().CallBoss();
    EXPECT_TRUE(bossObject().activeSelf());
    h.RunFrames(FramesOf(1.0f) - 1);
    EXPECT_FLOAT_EQ(rig().speed, 6.0f) << "a second first";
    EXPECT_FALSE(view().bossCanMove);

    std::vector<float> speeds;
    // The limit of 20 frames turns a boss that is never placed into a failed size check instead of
    // an endless loop.
    while (!view().bossCanMove && speeds.size() < 20) {
        h.RunFrames(1);
        speeds.push_back(rig().speed);
    }
    // The rig eases from the frame after the second is up: 5.8, 5.6 ... 4.6,
    // then exactly 4.5; the boss is placed on the frame after that.
    ASSERT_EQ(speeds.size(), 10u);
    EXPECT_FLOAT_EQ(speeds[0], 6.0f);
    for (std::size_t i = 1; i < 8; ++i) EXPECT_NEAR(speeds[i], 6.0f - 0.2f * static_cast<float>(i), 1e-4f) << i;
    // Another step of 0.2 from 4.6 would give 4.4, below the target, so the speed is set to 4.5
    // itself. Hence the exact comparison here and the tolerance for the subtracted values above.
    EXPECT_EQ(speeds[8], 4.5f);
    EXPECT_EQ(speeds[9], 4.5f);

    // Placed by the stage flow, then riding: its height above the camera as
    // the camera stood when the boss moved, before the rig climbed.
    EXPECT_FLOAT_EQ(bossObject().transform().position().z, -19.5f);
    EXPECT_TRUE(AnimatedChild().IsPlaying(content::kPlaneBoss.look.arrivalClip));
    for (int frame = 0; frame < 30; ++frame) {
        // Read before the frame runs, because the boss takes its height from the camera before the
        // rig moves it up.
        const float before = cameraY();
        h.RunFrames(1);
        EXPECT_FLOAT_EQ(bossObject().transform().position().y, before + 7.0f);
    }
    // The movement clip follows the arrival.
    h.Run(content::kPlaneBoss.look.arrivalLength);
    // Thirty frames of the arrival had already passed, so running its full length again is enough
    // to get beyond its end.
    EXPECT_TRUE(AnimatedChild().IsPlaying(gw::PlaneFamily::kMovementClip));
}

TEST_F(BossArenaTest, AScrollAlreadyAtTheBossSpeedPlacesItAsTheSecondEnds) {
    Load(2, 1);  // the ship
    // Asked while it was still active, before it was hidden.
    EXPECT_EQ(builder().currentBossAvailableTerrainType, 2);
    EXPECT_FALSE(bossObject().activeSelf());
    // With nothing to ease, no frames are added: the boss is placed on the very frame that
    // completes the second, not the frame before.
    rig().speed = view().bgMovingSpeed;
    builder().CallBoss();
    h.RunFrames(FramesOf(1.0f) - 1);
    EXPECT_FALSE(view().bossCanMove);
    h.RunFrames(1);
    EXPECT_TRUE(view().bossCanMove);
    EXPECT_EQ(boss<BossShip>().cameraOffsetY, 7);
    EXPECT_FLOAT_EQ(bossObject().transform().position().z, -21.0f);
    EXPECT_TRUE(gw::SoundManager::Instance()->bossShipMovement->isPlaying());
}

TEST_F(BossArenaTest, ASecondAdjustSpeedOrFireAwayChangesNothing) {
    Load(1, 1);
    OpenFire();
    const int open = static_cast<int>(boss_fight::HittableParts(bossObject()).size());
    ASSERT_EQ(open, 2);
    // Repeats both messages in the middle of the fight. The three seconds that follow are longer
    // than the one-second wait before an arrival, so a restarted sequence would have time to show
    // up as the arrival clip, more open parts or a higher wave.
    bossObject().SendMessage("AdjustSpeed");
    bossObject().SendMessage("FireAway");
    h.Run(3.0f);
    EXPECT_FALSE(AnimatedChild().IsPlaying(content::kPlaneBoss.look.arrivalClip)) << "no second arrival";
    EXPECT_EQ(static_cast<int>(boss_fight::HittableParts(bossObject()).size()), open);
    EXPECT_EQ(view().openWave, 1);
}

// ---------------------------------------------------------------- waves

TEST_F(BossArenaTest, EachWaveOpensThreeQuartersOfASecondAfterTheLastPartOfTheOneBefore) {
    Load(1, 2);  // plane, grade 2: 3, 4 and 1
    Arrive();
    EXPECT_TRUE(boss_fight::HittableParts(bossObject()).empty()) << "nothing can be hit before fire is opened";
    ASSERT_TRUE(h.RunUntil([] { return view().openWave == 1; }, 5.0f));
    EXPECT_TRUE(gw::SoundManager::Instance()->bossMusic->isPlaying());
    EXPECT_EQ(boss_fight::HittableParts(bossObject()).size(), 3u);
    EXPECT_EQ(view().currentWave, 3);

    for (int wave = 2; wave <= 3; ++wave) {
        SCOPED_TRACE("wave " + std::to_string(wave));
        // All of the open wave falls in one frame: the next wave opens once.
        KillOpenParts();
        h.RunFrames(1);
        EXPECT_EQ(view().currentWave, 0);
        // Stops one frame short of the three quarters of a second, so the single frame further
        // down pins the opening to its exact frame.
        h.RunFrames(FramesOf(0.75f) - 1);
        EXPECT_EQ(view().openWave, wave - 1);
        EXPECT_TRUE(boss_fight::HittableParts(bossObject()).empty()) << "nothing to hit in between";
        h.RunFrames(1);
        EXPECT_EQ(view().openWave, wave);
        EXPECT_EQ(static_cast<int>(boss_fight::HittableParts(bossObject()).size()), wave == 2 ? 4 : 1);
        // The count is filled again with the size of the wave that has just opened: 4 and then 1.
        EXPECT_EQ(view().currentWave, wave == 2 ? 4 : 1);
    }
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0u);
}

TEST_F(BossArenaTest, WingCountsFallWithTheirSideAndOtherWavePartsCountNoWing) {
    Load(2, 3);  // ship, grade 3: wave 2 holds 2 wing parts a side and the two top turrets
    OpenFire();
    // The bottom laser gun can be hit only once its door has opened.
    ASSERT_TRUE(h.RunUntil(
        [] {
            // The condition also does the killing: while it is false it shoots down whatever can
            // be hit. It returns before doing so once wave 2 is open, which leaves that wave whole
            // for the checks below.
            if (view().openWave == 2) return true;
            KillOpenParts();
            return false;
        },
        5.0f));
    BossShip& ship = boss<BossShip>();
    EXPECT_EQ(ship.leftWingCount, 2);
    for (GameObject* part : boss_fight::HittableParts(bossObject())) {
        // The top turrets belong to the wave but to neither wing. Killing both takes the wave from
        // 6 to 4 and leaves the wings at 2 and 2.
        if (part->name != "TopTurret") continue;
        // 1 << 20 is 1,048,576, far more than the health of a part in these tests, so one hit is
        // enough.
        part->SendMessage("TakeDamage", 1 << 20);
    }
    EXPECT_EQ(ship.leftWingCount, 2);
    EXPECT_EQ(ship.rightWingCount, 2);
    EXPECT_EQ(ship.currentWave, 4);
    // Asks for the parts again, since the turrets just shot down can no longer be hit.
    for (GameObject* part : boss_fight::HittableParts(bossObject())) {
        if (boss_parts::ViewOf(ship, *part)->side == gw::WingSide::Left) part->SendMessage("TakeDamage", 1 << 20);
    }
    EXPECT_EQ(ship.leftWingCount, 0);
    EXPECT_EQ(ship.rightWingCount, 2);
}

struct TemplateCase {
    int stage;
    int level;
    gw::WaveSizes sizes;
};

void PrintTo(const TemplateCase& c, std::ostream* os) {
    *os << "stage " << c.stage << ", grade " << c.level << ": waves " << c.sizes.first << ", " << c.sizes.second
        << ", " << c.sizes.third;
}

// Joins the arena fixture with gtest's parameter interface, so the same fight runs once for each
// row of the table below.
class EveryTemplate : public BossArenaTest, public ::testing::WithParamInterface<TemplateCase> {};

TEST_P(EveryTemplate, OpensItsWavesBySizeAndGoesDownWithItsMainGun) {
    const TemplateCase& c = GetParam();
    Load(c.stage, c.level);
    OpenFire();
    // The first wait gets past the pause between waves, when nothing can be hit. The second waits
    // for the full number, because a part behind a door may become hittable later than the others;
    // killing too early would leave it standing.
    for (int opened : {c.sizes.first, c.sizes.second, c.sizes.third}) {
        // Every part it opened can be hit, the ship's bottom gun once its door has opened.
        ASSERT_TRUE(h.RunUntil([] { return !boss_fight::HittableParts(bossObject()).empty(); }, 2.0f));
        ASSERT_TRUE(h.RunUntil(
            [opened] { return static_cast<int>(boss_fight::HittableParts(bossObject()).size()) == opened; }, 2.5f));
        EXPECT_EQ(view().currentWave, opened);
        KillOpenParts();
    }
    ASSERT_TRUE(h.RunUntil([] { return view().dying; }, 1.0f));
    // Every part fell, so the pool is empty, the bar too.
    EXPECT_EQ(view().health, 0);
    EXPECT_FLOAT_EQ(GameObject::Find("BossHealthBar")->GetComponent<platform::Image>()->fillAmount(), 0.0f);
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0u);
}

// Stages go round plane, ship and tank, and the grade rises by one after each round: 1, 4 and 7
// are the plane at grades 1, 2 and 3. The stage alone names a row, so it may not occur twice.
INSTANTIATE_TEST_SUITE_P(NineTemplates, EveryTemplate,
                         ::testing::Values(TemplateCase{1, 1, {2, 2, 1}}, TemplateCase{4, 2, {3, 4, 1}},
                                           TemplateCase{7, 3, {3, 8, 1}}, TemplateCase{2, 1, {2, 2, 1}},
                                           TemplateCase{5, 2, {3, 4, 1}}, TemplateCase{8, 3, {3, 6, 1}},
                                           TemplateCase{3, 1, {2, 3, 1}}, TemplateCase{6, 2, {2, 5, 1}},
                                           TemplateCase{9, 3, {2, 7, 1}}),
                         [](const auto& test) { return "Stage" + std::to_string(test.param.stage); });

TEST_F(BossArenaTest, AMissingPartIsSkippedAndTheWaveCountsOnlyThePartsItOpened) {
    Load(1, 1);
    BossPlane& plane = boss<BossPlane>();
    platform::Destroy(*plane.TurretsLevel1[0]);  // one small wing turret gone
    h.RunFrames(1);
    OpenFire();
    // Counted as 1 and not as the 2 in the list. Were the missing turret included, the count could
    // not reach zero and the second wave would not open.
    EXPECT_EQ(view().currentWave, 1);
    EXPECT_TRUE(platform::Log::Contains(platform::LogLevel::Warning, "missing or cannot be hit"));
    // The fight still runs to its end.
    ASSERT_TRUE(BeatTheBoss());
    ASSERT_TRUE(h.RunUntil([] { return builder().stageCleared; }, 12.0f));
}

TEST_F(BossArenaTest, AListWithoutItsMainGunStillEnds) {
    Load(3, 1);
    BossTank& tank = boss<BossTank>();
    // The main gun is the last entry in the list and normally brings the boss down when it falls.
    // Without it the boss has to go down once the other parts are gone.
    tank.TurretsLevel1.pop_back();
    OpenFire();
    ASSERT_TRUE(h.RunUntil(
        [] {
            KillOpenParts();
            return view().dying;
        },
        10.0f));
    EXPECT_TRUE(platform::Log::Contains(platform::LogLevel::Warning, "no main gun"));
}

TEST_F(BossArenaTest, APartHitBeforeItsWaveOpensTakesNothing) {
    Load(1, 1);
    OpenFire();
    BossPlane& plane = boss<BossPlane>();
    // The last entry is the main gun, which belongs to wave 3, while wave 1 is open. A hit that
    // would destroy it has to leave both the pool and the boss untouched.
    GameObject& gun = *plane.TurretsLevel1.back();
    gun.SendMessage("TakeDamage", 1 << 20);
    EXPECT_EQ(plane.health, plane.healthStart);
    EXPECT_FALSE(view().dying);
}

// ---------------------------------------------------------------- destruction

int WarpZones() {
    // The warp zone's copy hangs under the main camera. Counting the matches, instead of finding
    // the first one, lets a test notice a second zone.
    int count = 0;
    for (platform::Transform* child : platform::Camera::main()->transform().children()) {
        if (child->gameObject().name == "WarpZone(Clone)") ++count;
    }
    return count;
}

TEST_F(BossArenaTest, ThePlaneDiesIntoItsClipThenWarpZoneStageClearAndHandBackOnItsTimeline) {
    Load(1, 1);
    OpenFire();
    // Read before the fight, because the 200 points are not paid when the boss goes down but with
    // the stage clear, 9.5 seconds later.
    const int scoreBefore = gw::TovikPlane::score;
    ASSERT_TRUE(BeatTheBoss());
    // The frame of DestroyBoss: the death look at once.
    EXPECT_TRUE(AnimatedChild().IsPlaying(gw::BossNames::kDeathClip));
    gw::SoundManager& sound = *gw::SoundManager::Instance();
    EXPECT_TRUE(sound.bossExplosion->isPlaying());
    EXPECT_FALSE(sound.bossMusic->isPlaying());
    EXPECT_EQ(gw::TovikPlane::score, scoreBefore);

    // It rides on through its death.
    h.RunFrames(FramesOf(5.0f) - 1);
    // The boss was placed from the camera's height before the rig's last climb, so that one frame
    // of scroll is taken off again.
    EXPECT_FLOAT_EQ(bossObject().transform().position().y, cameraY() - rig().speed * kFrame + 7.0f);
    // Together with the five seconds less one frame above, this stands one frame before the 9
    // second mark.
    h.RunFrames(FramesOf(4.0f));
    EXPECT_EQ(WarpZones(), 0) << "not before 9 s";
    // Raised by hand so that the frame which brings the warp zone can be seen to lower it.
    rig().bossTime = true;
    h.RunFrames(1);
    ASSERT_EQ(WarpZones(), 1);
    const GameObject& warp = platform::Camera::main()->transform().Find("WarpZone(Clone)")->gameObject();
    EXPECT_EQ(warp.transform().localPosition(), (platform::Vector3{0.0f, 3.75f, 27.0f}));
    EXPECT_FALSE(rig().bossTime);
    EXPECT_FALSE(builder().stageCleared);

    h.RunFrames(FramesOf(0.5f));
    EXPECT_TRUE(builder().stageCleared);
    EXPECT_EQ(gw::TovikPlane::score, scoreBefore + 200);
    EXPECT_FLOAT_EQ(rig().speed, 0.0f);
    // The plane puts the rig at the camera's own depth.
    EXPECT_EQ(rig().transform().position(), (platform::Vector3{0.0f, 0.0f, -50.0f}));
    EXPECT_FALSE(builder().stageChangeStarted());

    // The stage change starts one second after the stage clear, which is 10.5 seconds after the
    // boss went down.
    h.RunFrames(FramesOf(1.0f));
    EXPECT_TRUE(builder().stageChangeStarted());
    h.RunFrames(1);
    EXPECT_FALSE(builder().currentBoss) << "gone with its parts";
}

TEST_F(BossArenaTest, TheShipAndTheTankSinkStayBehindAndHandBackAfterElevenSeconds) {
    for (int stage : {2, 3}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        Load(stage, 1);
        OpenFire();
        // Taken while the boss is still fighting, to measure the sinking: it goes 5 units deeper
        // in the frame it is beaten.
        const float depth = bossObject().transform().position().z;
        ASSERT_TRUE(BeatTheBoss());
        EXPECT_FLOAT_EQ(bossObject().transform().position().z, depth + 5.0f);
        EXPECT_FALSE(view().bossCanMove);
        EXPECT_FALSE(AnimatedChild().isPlaying());
        const float y = bossObject().transform().position().y;
        h.Run(1.0f);
        EXPECT_FLOAT_EQ(rig().speed, 4.5f) << "eased to 4.5";
        EXPECT_FLOAT_EQ(bossObject().transform().position().y, y) << "it stays where it went down";

        // One second has already run, so this ends a frame before the 11 second mark; the next
        // frame brings the warp zone, where the plane needs 9 seconds.
        h.RunFrames(FramesOf(10.0f) - 1);
        EXPECT_EQ(WarpZones(), 0);
        h.RunFrames(1);
        EXPECT_EQ(WarpZones(), 1);
        h.RunFrames(FramesOf(0.5f));
        EXPECT_TRUE(builder().stageCleared);
        EXPECT_EQ(rig().transform().position(), (platform::Vector3{0.0f, 0.0f, 0.0f})) << "the rig keeps its depth";
        h.RunFrames(FramesOf(1.0f) - 1);
        EXPECT_FALSE(builder().stageChangeStarted());
        h.RunFrames(1);
        EXPECT_TRUE(builder().stageChangeStarted());
    }
}

TEST_F(BossArenaTest, TheBossGoesDownOnceHowEverOftenItIsTold) {
    Load(1, 1);
    OpenFire();
    ASSERT_TRUE(BeatTheBoss());
    // Read after the boss is beaten and before the reward is paid, so the full 200 is still to
    // come.
    const int score = gw::TovikPlane::score;
    h.Run(1.0f);
    // Tells the dying boss again, once directly and once through its main gun. A restarted
    // destruction would show as a second warp zone, a second 200 points or a second scene load.
    boss<BossPlane>().DestroyBoss();
    boss<BossPlane>().TurretsLevel1.back()->SendMessage("DestroyBoss");  // the main gun's own call
    ASSERT_TRUE(h.RunUntil([] { return builder().stageChangeStarted(); }, 12.0f));
    EXPECT_EQ(WarpZones(), 1);
    EXPECT_EQ(gw::TovikPlane::score, score + 200);
    const std::size_t loads = h.engine().sceneLoads().size();
    // Six more seconds give a doubled stage change time to load another scene; the count may rise
    // by one only.
    h.Run(6.0f);
    EXPECT_EQ(h.engine().sceneLoads().size(), loads + 1) << "the next stage, once";
}

}  // namespace
