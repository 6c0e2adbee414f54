/*
 * Checks the plane controller in two layers. The first half calls the pure rule functions with
 * tables of numbers: firing intervals, shot pools, movement limits, tilt, panning and the back
 * key. The second half loads a stage scene through PlaneStageTest, sends touches and key presses,
 * steps frames and reads the controller, the time scale and the pop-up state. Most scene tests
 * follow the same path, Load and then StartPlay, because firing, scrolling and slow time begin
 * only with the run. Several tests reuse the rule functions for their expected values, so a change
 * to a rule shows in both halves.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "content/plane/Plane.h"
#include "core/plane/PlaneManager.h"
#include "core/plane/PlaneManagerRules.h"
#include "core/plane/TovikPlane.h"
#include "core/screens/Interface.h"
#include "core/screens/PopUpHandler.h"
#include "core/sound/SoundManager.h"
#include "core/stage/GameManager.h"
#include "core/stage/LevelGenerator.h"
#include "platform/Animation.h"
#include "platform/AudioSource.h"
#include "platform/BoxCollider.h"
#include "platform/Collider2D.h"
#include "platform/Quaternion.h"
#include "platform/Screen.h"
#include "platform/SpriteRenderer.h"
#include "tests/ParamNames.h"
#include "tests/core/PlaneStage.h"

namespace {

using gw::BackKeyAction;
using gw::Gun;
using gw::PlaneManager;
using gw::PopUpHandler;
using gw::TovikPlane;
using platform::GameObject;
using platform::Transform;
using platform::Vector3;
using plane_stage::kFrame;
using plane_stage::LaunchCounter;
using plane_stage::PlaneStageTest;
using plane_stage::StageSetup;

// ================================================================ rules

// Seconds between shots at every level 0 to 10, one row per gun.
struct IntervalRow {
    const char* gun;
    Gun kind;
    std::array<float, 11> seconds;
};

// There is no default case, so a compiler that warns about unhandled enumerators will point here
// when a gun is added.
const char* GunName(Gun gun) {
    switch (gun) {
        case Gun::Main: return "Main";
        case Gun::Wing: return "Wing";
        case Gun::Side: return "Side";
    }
    return "?";
}

// gtest finds PrintTo by argument-dependent lookup, so it has to stay in the same namespace as the
// type it prints.
void PrintTo(const IntervalRow& row, std::ostream* os) { *os << row.gun << " gun"; }

class FireIntervalTable : public ::testing::TestWithParam<IntervalRow> {};

TEST_P(FireIntervalTable, TakesAFortiethOfASecondPerLevelExceptOnTheSideGuns) {
    const IntervalRow& row = GetParam();
    for (int level = 0; level <= 10; ++level) {
        EXPECT_NEAR(gw::FireIntervalFor(row.kind, level), row.seconds[static_cast<std::size_t>(level)], 1e-6f)
            << row.gun << " gun interval at level " << level;
    }
    // A level out of range (a damaged record) reads as the nearest one.
    EXPECT_FLOAT_EQ(gw::FireIntervalFor(row.kind, 14), gw::FireIntervalFor(row.kind, 10)) << row.gun;
    // Clamped at both ends: level 14 reads as 10 and level -3 reads as 0, so an odd level cannot
    // produce an interval outside the table.
    EXPECT_FLOAT_EQ(gw::FireIntervalFor(row.kind, -3), gw::FireIntervalFor(row.kind, 0)) << row.gun;
}

// The gun's text becomes part of the test name, so it must be unique in the table and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Guns, FireIntervalTable,
    ::testing::Values(
        IntervalRow{"main", Gun::Main, {0.425f, 0.4f, 0.375f, 0.35f, 0.325f, 0.3f, 0.275f, 0.25f, 0.225f, 0.2f, 0.175f}},
        IntervalRow{"wing", Gun::Wing, {0.425f, 0.4f, 0.375f, 0.35f, 0.325f, 0.3f, 0.275f, 0.25f, 0.225f, 0.2f, 0.175f}},
        IntervalRow{"side", Gun::Side,
                    {0.425f, 0.425f, 0.425f, 0.425f, 0.425f, 0.425f, 0.425f, 0.425f, 0.425f, 0.425f, 0.425f}}),
    [](const auto& row) { return std::string(row.param.gun); });

struct PeriodCase {
    float interval;
    float frameTime;
    // Distance from one shot to the next in frames, with the firing frame itself included.
    int framesPerShot;
};

void PrintTo(const PeriodCase& c, std::ostream* os) {
    *os << c.interval << " s at 1/" << std::lround(1.0f / c.frameTime) << " s frames";
}

class GunPeriod : public ::testing::TestWithParam<PeriodCase> {};

TEST_P(GunPeriod, FiresOnTheFirstFrameThatReachesTheIntervalAndThatFrameCountsNoTime) {
    const PeriodCase& c = GetParam();
    float counter = 0.0f;
    std::vector<int> firing;
    for (int frame = 0; frame < 10 * c.framesPerShot; ++frame) {
        if (gw::GunFiresThisFrame(c.interval, counter, c.frameTime)) firing.push_back(frame);
    }
    ASSERT_GE(firing.size(), 3u);
    // Only the gaps between shots are compared, so the frame on which the first shot falls does
    // not matter.
    for (std::size_t i = 1; i < firing.size(); ++i) EXPECT_EQ(firing[i] - firing[i - 1], c.framesPerShot);
}

// ceil(interval / frame time) frames of counting, and the firing frame.
INSTANTIATE_TEST_SUITE_P(Intervals, GunPeriod,
                         ::testing::Values(PeriodCase{0.425f, kFrame, 29}, PeriodCase{0.175f, kFrame, 13},
                                           PeriodCase{0.3f, kFrame, 21}, PeriodCase{0.425f, 1.0f / 60.0f, 27},
                                           PeriodCase{0.175f, 1.0f / 60.0f, 12}),
                         test_names::FromPrinted{});

// The test against the interval comes before the frame's time is added, so a full counter fires
// without waiting. The scene tests rely on this when they set fireRateCounter to fireRate to force
// a shot. Firing resets the counter to exactly zero.
TEST(GunRules, ACounterAlreadyAtTheIntervalFiresAtOnce) {
    float counter = 0.425f;
    EXPECT_TRUE(gw::GunFiresThisFrame(0.425f, counter, kFrame));
    EXPECT_EQ(counter, 0.0f);
}

// An index past the end goes to 0 and not to the remainder: 9 in a pool of 6 gives 0, where a
// modulo would give 3. An empty pool gives -1, which callers must check before they use it as a
// child index.
TEST(GunRules, TheShotIndexWrapsAtTheEndAndAnEmptyPoolHasNone) {
    EXPECT_EQ(gw::WrapShotIndex(0, 6), 0);
    EXPECT_EQ(gw::WrapShotIndex(5, 6), 5);
    EXPECT_EQ(gw::WrapShotIndex(6, 6), 0);
    EXPECT_EQ(gw::WrapShotIndex(9, 6), 0);
    EXPECT_EQ(gw::WrapShotIndex(0, 0), -1);
    EXPECT_EQ(gw::WrapShotIndex(3, 0), -1);
}

struct PoolCase {
    Gun gun;
    int level;
    // Empty when the gun has no pool at that level, as for the wing and side guns at level 0.
    std::optional<std::string> path;
    const char* model;  // null: none shown
};

void PrintTo(const PoolCase& c, std::ostream* os) { *os << GunName(c.gun) << " level " << c.level; }

class PoolTable : public ::testing::TestWithParam<PoolCase> {};

// Each level has its own pool, but the models change in bands: for the main gun, levels 1 to 3
// share one model, 4 to 7 the next and 8 to 10 the last. The model is compared as text, since
// equal names need not share an address.
TEST_P(PoolTable, NamesTheTemplateAndTheModelOfTheLevel) {
    const PoolCase& c = GetParam();
    EXPECT_EQ(gw::ShotPoolPath(c.gun, c.level), c.path);
    const char* model = gw::GunModelPath(c.gun, c.level);
    if (c.model == nullptr) {
        EXPECT_EQ(model, nullptr);
    } else {
        ASSERT_NE(model, nullptr);
        EXPECT_STREQ(model, c.model);
    }
}

// The main gun's rows sit on both sides of each change of model, 0 and 1, 3 and 4, 7 and 8, so a
// band shifted by one level fails.
INSTANTIATE_TEST_SUITE_P(
    Levels, PoolTable,
    ::testing::Values(PoolCase{Gun::Main, 0, "Bullets/BulletPool0", "MainGuns/Level1"},
                      PoolCase{Gun::Main, 1, "Bullets/BulletPool1", "MainGuns/Level2"},
                      PoolCase{Gun::Main, 3, "Bullets/BulletPool3", "MainGuns/Level2"},
                      PoolCase{Gun::Main, 4, "Bullets/BulletPool4", "MainGuns/Level3"},
                      PoolCase{Gun::Main, 7, "Bullets/BulletPool7", "MainGuns/Level3"},
                      PoolCase{Gun::Main, 8, "Bullets/BulletPool8", "MainGuns/Level4"},
                      PoolCase{Gun::Main, 10, "Bullets/BulletPool10", "MainGuns/Level4"},
                      PoolCase{Gun::Wing, 0, std::nullopt, nullptr},
                      PoolCase{Gun::Wing, 1, "Bullets/WingBulletPool1", "WingGuns/Level1"},
                      PoolCase{Gun::Wing, 4, "Bullets/WingBulletPool4", "WingGuns/Level2"},
                      PoolCase{Gun::Wing, 8, "Bullets/WingBulletPool8", "WingGuns/Level3"},
                      PoolCase{Gun::Wing, 10, "Bullets/WingBulletPool10", "WingGuns/Level3"},
                      PoolCase{Gun::Side, 0, std::nullopt, nullptr},
                      PoolCase{Gun::Side, 1, "Bullets/SideBulletPool1", "SideGuns"},
                      PoolCase{Gun::Side, 10, "Bullets/SideBulletPool10", "SideGuns"}),
                         test_names::FromPrinted{});

// The look jumps from 0 straight to 2 at level 4; no level gives look 1.
TEST(PlaneLooks, ArmorLooksChangeAtFourAndEight) {
    const int expected[] = {0, 0, 0, 0, 2, 2, 2, 2, 3, 3, 3};
    for (int level = 0; level <= 10; ++level) EXPECT_EQ(gw::ArmorLookForLevel(level), expected[level]) << level;
}

struct ClampCase {
    float value;
    float lo;
    float hi;
    float expected;
};

void PrintTo(const ClampCase& c, std::ostream* os) { *os << c.value << " within " << c.lo << " to " << c.hi; }

class FingerTargetClamp : public ::testing::TestWithParam<ClampCase> {};

// One set of bounds is tried on each axis in turn, with the other axis left wide open. In the
// crossed case a value of 0 with limits 2 and -2 is first raised to 2 and then cut to -2; tested
// the other way round it would end at 2.
TEST_P(FingerTargetClamp, LeadsByFourPointSevenFiveAndTestsTheLowerBoundThenTheUpper) {
    const ClampCase& c = GetParam();
    // Sideways: the value is the finger's x.
    EXPECT_FLOAT_EQ(gw::FingerTarget({c.value, 0.0f, 0.0f}, 3.0f, c.lo, c.hi, -100.0f, 100.0f).x, c.expected);
    // Upward: the finger sits 4.75 below the point the plane makes for.
    EXPECT_FLOAT_EQ(gw::FingerTarget({0.0f, c.value - gw::kFingerLead, 0.0f}, 3.0f, -100.0f, 100.0f, c.lo, c.hi).y,
                    c.expected);
    // The depth comes from the second argument, the plane's own, and not from the finger, whose z
    // is 0 here.
    EXPECT_FLOAT_EQ(gw::FingerTarget({c.value, 0.0f, 0.0f}, 3.0f, c.lo, c.hi, -100.0f, 100.0f).z, 3.0f);
}

INSTANTIATE_TEST_SUITE_P(Bounds, FingerTargetClamp,
                         ::testing::Values(ClampCase{0.0f, -5.0f, 5.0f, 0.0f}, ClampCase{-9.0f, -5.0f, 5.0f, -5.0f},
                                           ClampCase{9.0f, -5.0f, 5.0f, 5.0f},
                                           // Crossed limits: the upper one has the last word.
                                           ClampCase{0.0f, 2.0f, -2.0f, -2.0f}, ClampCase{-9.0f, 2.0f, -2.0f, -2.0f},
                                           ClampCase{9.0f, 2.0f, -2.0f, -2.0f}),
                         test_names::FromPrinted{});

TEST(ParallelRules, OneScreenHeightIsFortyFiveUnitsAndSidewaysTakesNinetySevenPercent) {
    EXPECT_FLOAT_EQ(gw::ParallelOffset(100.0f, 100.0f + 1920.0f, 1920.0f), 45.0f);
    // A move down the screen is negative: (308 - 500) / 1920 x 45 = -4.5.
    EXPECT_FLOAT_EQ(gw::ParallelOffset(500.0f, 308.0f, 1920.0f), -4.5f);
    // A screen height of zero gives no movement instead of a division by zero.
    EXPECT_EQ(gw::ParallelOffset(0.0f, 10.0f, 0.0f), 0.0f);

    // Sideways 1 + 0.97 x 4.5 = 5.365, upward 2 - 4.5 = -2.5. Both lie inside the limits, so this
    // shows the bare step, and z passes through unchanged.
    const Vector3 moved = gw::ParallelStep({1.0f, 2.0f, 3.0f}, 4.5f, -4.5f, -10.0f, 10.0f, -10.0f, 10.0f);
    EXPECT_FLOAT_EQ(moved.x, 1.0f + 0.97f * 4.5f);
    EXPECT_FLOAT_EQ(moved.y, 2.0f - 4.5f);
    EXPECT_FLOAT_EQ(moved.z, 3.0f);

    const Vector3 clamped = gw::ParallelStep({1.0f, 2.0f, 0.0f}, 45.0f, 45.0f, -7.75f, 7.75f, -11.0f, 12.0f);
    EXPECT_FLOAT_EQ(clamped.x, 7.75f);
    EXPECT_FLOAT_EQ(clamped.y, 12.0f);
    // The limits are crossed here as well: x goes to -2.91, is raised to 2 by the lower limit and
    // then cut to -2 by the upper one, the same order as in finger control.
    const Vector3 crossed = gw::ParallelStep({0.0f, 0.0f, 0.0f}, -3.0f, -3.0f, 2.0f, -2.0f, 2.0f, -2.0f);
    EXPECT_FLOAT_EQ(crossed.x, -2.0f);
    EXPECT_FLOAT_EQ(crossed.y, -2.0f);
}

// Angles run from 0 to 360, so a tilt the other way shows as 325 to 360. Anything between 35 and
// 180 is pulled back to 35, anything between 180 and 325 goes up to 325, and exactly 180 belongs
// to neither side and is left alone.
TEST(TiltRules, HoldsTheTiltWithinThirtyFiveDegreesEitherWay) {
    const std::pair<float, float> cases[] = {{0.0f, 0.0f},     {10.0f, 10.0f},   {35.0f, 35.0f},  {35.5f, 35.0f},
                                             {179.0f, 35.0f},  {180.0f, 180.0f}, {181.0f, 325.0f}, {324.0f, 325.0f},
                                             {325.0f, 325.0f}, {350.0f, 350.0f}};
    for (auto [yaw, expected] : cases) EXPECT_FLOAT_EQ(gw::LimitTiltYaw(yaw), expected) << yaw;
}

TEST(PanRules, FollowsTheFingersMovementAndInFingerControlItsDrift) {
    // The finger's movement has priority: the result is 1 + 0.5 x 5.2 = 3.6, although the last two
    // arguments differ and would give a drift on their own.
    EXPECT_FLOAT_EQ(*gw::PanTarget(1.0f, 0.5f, true, 3.0f, 1.0f), 1.0f + 0.5f * 5.2f);
    EXPECT_FLOAT_EQ(*gw::PanTarget(1.0f, 0.0f, true, 3.0f, 1.5f), 1.0f + 1.5f / -1.5f);
    // An empty result means there is nothing to pan toward. It comes back when the finger has not
    // moved and either finger control is off or, as in the next line, the last two arguments are
    // equal.
    EXPECT_EQ(gw::PanTarget(1.0f, 0.0f, false, 3.0f, 1.5f), std::nullopt);
    EXPECT_EQ(gw::PanTarget(1.0f, 0.0f, true, 2.0f, 2.0f), std::nullopt);
}

struct BackKeyCase {
    int popupType;
    int dontSlowTime;
    BackKeyAction action;
};

void PrintTo(const BackKeyCase& c, std::ostream* os) {
    *os << "popup " << c.popupType << " dontSlowTime " << c.dontSlowTime;
}

class BackKeyTable : public ::testing::TestWithParam<BackKeyCase> {};

TEST_P(BackKeyTable, DispatchesOnThePopUpState) {
    const BackKeyCase& c = GetParam();
    // The table gives the states by their numbers, as the scenes know them.
    EXPECT_EQ(gw::BackKeyActionFor(static_cast<gw::PopupType>(c.popupType), static_cast<gw::SlowTime>(c.dontSlowTime)),
              c.action);
}

// The same state can lead to different actions: state 0 pauses only while dontSlowTime is 0,
// whereas state 1 pauses even with 1. State 7 has no action of its own and falls through to None.
INSTANTIATE_TEST_SUITE_P(
    States, BackKeyTable,
    ::testing::Values(BackKeyCase{0, 0, BackKeyAction::Pause}, BackKeyCase{0, 1, BackKeyAction::None},
                      BackKeyCase{0, 2, BackKeyAction::None}, BackKeyCase{1, 1, BackKeyAction::Pause},
                      BackKeyCase{2, 0, BackKeyAction::ResumeFromPause}, BackKeyCase{3, 0, BackKeyAction::GameOver},
                      BackKeyCase{4, 0, BackKeyAction::LeaveForMainScene},
                      BackKeyCase{5, 0, BackKeyAction::CloseConfirmation},
                      BackKeyCase{6, 1, BackKeyAction::CloseNoVideo},
                      BackKeyCase{7, 0, BackKeyAction::None}),
                         test_names::FromPrinted{});

// ================================================================ on a stage scene

class PlaneManagerTest : public PlaneStageTest {
protected:
    bool MusicPlaying() {
        // A missing sound manager or an unset music source counts as silence, so the helper can be
        // called at any point of a test.
        gw::SoundManager* sound = gw::SoundManager::Instance();
        return sound != nullptr && sound->gameplayMusic && sound->gameplayMusic->isPlaying();
    }
    GameObject& Rig() { return *plane().cameraParent.Get(); }
    GameObject& Body() { return *plane().planeChild.Get(); }
    // Reads from 0 to 360, so a turn of -4.5 degrees comes back as 355.5.
    float Yaw() { return Body().transform().eulerAngles().y; }

    // A finger on the world point `world`, through the main camera.
    void PressAtWorld(Vector3 world) {
        const platform::Vector2 at = ScreenOfWorld(world);
        h.Press(at.x, at.y);
    }
    // Slow time by a lift of the finger in play.
    void EnterSlowTime() {
        h.Press(540.0f, 300.0f);
        h.Release();
        // A failed ASSERT leaves only this helper, and the calling test goes on, so later failures
        // in that test may stem from here.
        ASSERT_FLOAT_EQ(timeScale(), PlaneManager::kSlowTimeScale);
    }
    // Frames a held touch takes to bring normal time back (-1: it never does).
    int FramesToNormalTime(int limit) {
        // The scale is looked at before each step, so a result of 1 means the press alone was
        // enough. The finger is still down on return, and a caller that wants to press again has
        // to release it first.
        h.Press(540.0f, 300.0f);
        for (int frame = 1; frame <= limit; ++frame) {
            if (timeScale() == 1.0f) return frame;
            h.RunFrames(1);
        }
        return -1;
    }
};

TEST_F(PlaneManagerTest, TheStartCircleTapStartsMusicScrollAndShooting) {
    PlaneManager& controller = Load();
    EXPECT_FALSE(controller.gameActive);
    EXPECT_FALSE(controller.isShooting);
    EXPECT_EQ(controller.dontSlowTime, gw::SlowTime::NotNow);
    EXPECT_FALSE(gw::GameManager::canMove);
    EXPECT_FALSE(MusicPlaying());
    // Counts launches by looking at the pool whenever Sample is called, so it has to be sampled
    // after the frames of interest and before launches is read.
    LaunchCounter main(controller.bulletPool.Get());
    h.Run(1.0f);
    main.Sample();
    EXPECT_EQ(main.launches(), 0) << "nothing fires before the run starts";
    const float rigY = Rig().transform().position().y;

    TapOn(PlaneManager::kStartCircle);
    EXPECT_TRUE(controller.playStarted());
    EXPECT_TRUE(controller.gameActive);
    EXPECT_TRUE(controller.isShooting);
    EXPECT_TRUE(gw::GameManager::canMove);
    EXPECT_TRUE(MusicPlaying());
    EXPECT_FALSE(gw::LevelGenerator::checkpoint);
    EXPECT_EQ(PopUpHandler::popupType, gw::PopupType::Play);
    // The circle cannot be tapped twice.
    GameObject& circle = Find(PlaneManager::kStartCircle);
    EXPECT_FALSE(circle.GetComponent<platform::BoxCollider>()->enabled());
    EXPECT_TRUE(circle.GetComponent<platform::Animation>()->IsPlaying(PlaneManager::kStartCircleClip));

    // Stepped one frame at a time so that the counter sees the pool after each frame; 64 frames of
    // 1/64 s make one second.
    for (int i = 0; i < 64; ++i) {
        h.RunFrames(1);
        main.Sample();
    }
    EXPECT_GT(main.launches(), 1);
    EXPECT_GT(Rig().transform().position().y, rigY + 3.0f) << "the scroll climbs";
    EXPECT_EQ(controller.dontSlowTime, gw::SlowTime::Allowed) << "0.5 s after the start";
    // With the 64 frames above this makes two seconds and the few frames of the tap, which passes
    // both the hiding of the circle and the removal of the shop and clouds.
    h.Run(1.0f);
    EXPECT_EQ(GameObject::Find(PlaneManager::kStartCircle), nullptr) << "hidden 1.6 s after the tap";
    EXPECT_EQ(GameObject::Find(PlaneManager::kShopAndClouds), nullptr) << "gone 2 s after the start";
}

TEST_F(PlaneManagerTest, ATapBesideTheStartCircleStartsNothing) {
    PlaneManager& controller = Load();
    h.Tap(540.0f, 1700.0f);
    h.Run(0.5f);
    EXPECT_FALSE(controller.playStarted());
    EXPECT_FALSE(controller.isShooting);
    EXPECT_FALSE(gw::GameManager::canMove);
}

TEST_F(PlaneManagerTest, ALaterStageOfARunStartsByItselfAfterASecondAndAHalf) {
    PlaneManager& controller = Load({.buildIndex = 2, .stage = 2, .fromMenu = false});
    EXPECT_EQ(GameObject::Find(PlaneManager::kStartCircle), nullptr);
    // The start is bracketed: nothing at 1.4 s, under way at 1.6 s. No tap is sent, and the scene
    // of a later stage has no start circle to tap.
    h.Run(1.4f);
    EXPECT_FALSE(controller.playStarted());
    h.Run(0.2f);
    EXPECT_TRUE(controller.playStarted());
    EXPECT_TRUE(controller.isShooting);
}

struct RateCase {
    Gun gun;
    int level;
};

void PrintTo(const RateCase& c, std::ostream* os) { *os << GunName(c.gun) << " level " << c.level; }

// The base fixture is already a gtest Test, so the parameter comes through WithParamInterface;
// TestWithParam would bring in Test a second time.
class FireRateByLevel : public PlaneManagerTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(FireRateByLevel, ShotsPerSecondOfGameTimeFollowTheLevelAlsoInSlowTime) {
    const RateCase& c = GetParam();
    StageSetup setup;
    if (c.gun == Gun::Main) setup.levels.mainGunLvl = c.level;
    if (c.gun == Gun::Wing) setup.levels.wingGunLvl = c.level;
    if (c.gun == Gun::Side) setup.levels.sideGunLvl = c.level;
    PlaneManager& controller = Load(setup);
    StartPlay();
    GameObject* pool = c.gun == Gun::Main   ? controller.bulletPool.Get()
                       : c.gun == Gun::Wing ? controller.wingBulletPool.Get()
                                            : controller.sideBulletPool.Get();
    // The wing and side guns have a pool only from level 1 up, so the table must not hold a level
    // 0 row for them.
    ASSERT_NE(pool, nullptr);

    // The gun's period in whole frames: it counts ceil(interval / frame) frames
    // and fires on the next.
    const float interval = gw::FireIntervalFor(c.gun, c.level);
    // Main gun at level 0: 0.425 s is 27.2 frames, rounded up to 28, plus the firing frame makes
    // 29.
    const int period = static_cast<int>(std::ceil(interval / kFrame)) + 1;
    const int shots = 8;
    LaunchCounter counter(pool);
    h.RunFrames(period);  // into the rhythm
    counter.Sample();
    const int before = counter.launches();
    const double from = h.engine().time().time;
    // A window of eight whole periods holds exactly eight shots wherever it starts, for example
    // 232 frames at a period of 29. That is why the count below can be exact.
    for (int frame = 0; frame < shots * period; ++frame) {
        h.RunFrames(1);
        counter.Sample();
    }
    const double seconds = h.engine().time().time - from;
    EXPECT_EQ(counter.launches() - before, shots);
    // The rate follows from the whole-frame period and not from the bare interval: 29 frames of
    // 1/64 s give about 2.21 shots a second.
    EXPECT_NEAR((counter.launches() - before) / seconds, 1.0 / (period * kFrame), 1e-6);

    // At a tenth of the speed the gun keeps its rate in game time: the mean
    // time between its shots stays the interval, within a frame.
    EnterSlowTime();
    std::vector<double> launchedAt;
    const double slowFrom = h.engine().time().time;
    // Game time is measured here, and it advances 1/640 s per frame, so two seconds take about
    // 1280 frames. Even the slowest gun fires at least three times in that span.
    while (h.engine().time().time - slowFrom < 2.0) {
        const int seen = counter.launches();
        h.RunFrames(1);
        counter.Sample();
        if (counter.launches() > seen) launchedAt.push_back(h.engine().time().time);
    }
    ASSERT_GE(launchedAt.size(), 3u);
    // Divided by the number of gaps, which is one fewer than the number of shots.
    const double mean = (launchedAt.back() - launchedAt.front()) / static_cast<double>(launchedAt.size() - 1);
    // The tolerance is two slow frames, about 0.003 s. Frames are ten times finer here, so
    // rounding up to whole frames costs far less than at normal speed.
    EXPECT_NEAR(mean, interval, 2.0 * kFrame * PlaneManager::kSlowTimeScale);
}

INSTANTIATE_TEST_SUITE_P(Guns, FireRateByLevel,
                         ::testing::Values(RateCase{Gun::Main, 0}, RateCase{Gun::Main, 1}, RateCase{Gun::Main, 5},
                                           RateCase{Gun::Main, 10}, RateCase{Gun::Wing, 1}, RateCase{Gun::Wing, 10},
                                           RateCase{Gun::Side, 1}, RateCase{Gun::Side, 10}),
                         test_names::FromPrinted{});

// Levels of the three guns and what the scene should hold for them; the side guns have a single
// model, so a flag is enough.
struct PoolsCase {
    int main;
    int wing;
    int side;
    const char* mainModel;
    const char* wingModel;  // null: no wing pool and no model
    bool sideGuns;
};

void PrintTo(const PoolsCase& c, std::ostream* os) {
    *os << "main " << c.main << " wing " << c.wing << " side " << c.side;
}

class PoolsByLevel : public PlaneManagerTest, public ::testing::WithParamInterface<PoolsCase> {};

TEST_P(PoolsByLevel, TheSceneGetsThePoolsAndModelsOfTheLevels) {
    const PoolsCase& c = GetParam();
    PlaneManager& controller = Load({.levels = {.mainGunLvl = c.main, .wingGunLvl = c.wing, .sideGunLvl = c.side}});
    ASSERT_NE(controller.bulletPool.Get(), nullptr);
    EXPECT_EQ(controller.bulletPool->name, "BulletPool" + std::to_string(c.main) + "(Clone)");
    ASSERT_NE(controller.activeMainGuns.Get(), nullptr);
    EXPECT_TRUE(controller.activeMainGuns->activeSelf());
    const GameObject& mainModel = *controller.activeMainGuns.Get();
    // Parent and child names joined with a slash give the same form as the path the rule functions
    // return.
    EXPECT_EQ(mainModel.transform().parent()->gameObject().name + "/" + mainModel.name, c.mainModel);
    if (c.wingModel == nullptr) {
        EXPECT_EQ(controller.wingBulletPool.Get(), nullptr);
        EXPECT_EQ(controller.activeWingGuns.Get(), nullptr);
    } else {
        ASSERT_NE(controller.wingBulletPool.Get(), nullptr);
        EXPECT_EQ(controller.wingBulletPool->name, "WingBulletPool" + std::to_string(c.wing) + "(Clone)");
        EXPECT_EQ(controller.activeWingGuns->transform().parent()->gameObject().name + "/" +
                      controller.activeWingGuns->name,
                  c.wingModel);
    }
    EXPECT_EQ(controller.sideBulletPool.Get() != nullptr, c.sideGuns);
    EXPECT_EQ(controller.activeSideGuns.Get() != nullptr, c.sideGuns);
    // Despite the name, fireRate holds seconds between shots, so a smaller value fires faster. The
    // value is set for a gun at level 0 too, where the missing pool is what keeps the gun silent.
    EXPECT_FLOAT_EQ(controller.fireRate, gw::FireIntervalFor(Gun::Main, c.main));
    EXPECT_FLOAT_EQ(controller.wingFireRate, gw::FireIntervalFor(Gun::Wing, c.wing));
    EXPECT_FLOAT_EQ(controller.sideFireRate, gw::FireIntervalFor(Gun::Side, c.side));

    // A gun without a pool never fires.
    StartPlay();
    // At level 0 the pointer is null, and the counter then has to report no launches.
    LaunchCounter wing(controller.wingBulletPool.Get());
    LaunchCounter side(controller.sideBulletPool.Get());
    // Two seconds of frames are several times the longest interval of 0.425 s, so a gun that has a
    // pool is sure to fire.
    for (int i = 0; i < 128; ++i) {
        h.RunFrames(1);
        wing.Sample();
        side.Sample();
    }
    EXPECT_EQ(wing.launches() > 0, c.wingModel != nullptr);
    EXPECT_EQ(side.launches() > 0, c.sideGuns);
}

INSTANTIATE_TEST_SUITE_P(Levels, PoolsByLevel,
                         ::testing::Values(PoolsCase{0, 0, 0, "MainGuns/Level1", nullptr, false},
                                           PoolsCase{1, 1, 1, "MainGuns/Level2", "WingGuns/Level1", true},
                                           PoolsCase{5, 0, 7, "MainGuns/Level3", nullptr, true},
                                           PoolsCase{10, 10, 10, "MainGuns/Level4", "WingGuns/Level3", true}),
                         test_names::FromPrinted{});

TEST_F(PlaneManagerTest, AShotInFlightIsPassedOverAndTheTurnMovesOn) {
    PlaneManager& controller = Load();
    StartPlay();
    // Firing stops first, and the second that follows lets the shots already out come home;
    // otherwise some other shot could still be busy when its turn is tested.
    controller.isShooting = false;
    h.RunFrames(64);  // every shot back in its pool
    GameObject& pool = *controller.bulletPool.Get();
    // bulletIndex may stand one past the last child, because it is wrapped only when the next shot
    // is due; the remainder gives the child that will really be used.
    const int next = controller.bulletIndex % pool.transform().childCount();
    auto* busy = pool.transform().GetChild(next).gameObject().GetComponent<gw::Bullet>();
    busy->available = false;  // still flying
    LaunchCounter counter(&pool);

    // A full counter makes the gun fire on the very next frame, so a single frame is enough and
    // switching off right after it rules out a second attempt.
    controller.fireRateCounter = controller.fireRate;
    controller.isShooting = true;
    h.RunFrames(1);
    controller.isShooting = false;
    // The turn is used up although nothing was launched. If the index stayed, one slow shot would
    // block the gun until it came back.
    EXPECT_EQ(controller.bulletIndex, next + 1);
    EXPECT_FALSE(busy->initialized);
    h.RunFrames(1);
    counter.Sample();
    EXPECT_EQ(counter.launches(), 0);

    // The next turn takes the next shot.
    controller.fireRateCounter = controller.fireRate;
    controller.isShooting = true;
    // One frame for the gun to fire and one more before the sample, the same pair of frames as in
    // the turn above, so the two counts can be compared.
    h.RunFrames(2);
    counter.Sample();
    EXPECT_EQ(counter.launches(), 1);
}

TEST_F(PlaneManagerTest, AnEmptyPoolSkipsFiring) {
    PlaneManager& controller = Load();
    StartPlay();
    GameObject& empty = h.world().Create("EmptyPool");
    // The new pool has no children, so wrapping the index gives -1. The controller must then leave
    // its index and its shot count alone and keep shooting switched on.
    controller.bulletPool = &empty;
    controller.bulletIndex = 0;
    const int fired = controller.shotsFired();
    h.Run(1.0f);
    EXPECT_EQ(controller.shotsFired(), fired);
    EXPECT_EQ(controller.bulletIndex, 0);
    EXPECT_TRUE(controller.isShooting);
}

TEST_F(PlaneManagerTest, FingerControlClosesInAboveTheFingerByEightFrameTimesEachFrame) {
    PlaneManager& controller = Load();
    StartPlay();
    gw::GameManager::canMove = false;  // no scroll; the view still pans after the finger
    const platform::Vector2 finger = ScreenOfWorld({2.0f, -9.0f, 0.0f});
    h.Press(finger.x, finger.y);
    platform::Camera& camera = *platform::Camera::main();
    Transform& self = controller.transform();
    for (int i = 0; i < 8; ++i) {
        // The point under the finger as the frame sees it, 4.75 higher.
        const Vector3 under = camera.ScreenToWorldPoint({finger.x, finger.y, 0.0f});
        // The plane flies ahead of the finger, where it is not covered by it, and keeps its own
        // depth.
        const Vector3 target{under.x, under.y + 4.75f, self.position().z};
        const Vector3 before = self.position();
        const Vector3 rigBefore = Rig().transform().position();
        h.RunFrames(1);
        // The plane rides on the rig, which pans late in the frame.
        const Vector3 panned = Rig().transform().position() - rigBefore;
        const Vector3 after = self.position() - panned;
        // At 1/64 s a frame the step is 8/64, an eighth of the distance left: from 4 units away it
        // moves 0.5, then 0.4375. The step is a share of what remains, so the plane slows down as
        // it arrives.
        EXPECT_NEAR(after.x, before.x + (target.x - before.x) * kFrame * 8.0f, 1e-4f) << i;
        EXPECT_NEAR(after.y, before.y + (target.y - before.y) * kFrame * 8.0f, 1e-4f) << i;
    }
    h.Run(4.0f);
    // The view has panned in the meantime, so the world point under the unmoved finger is worked
    // out again. After 256 frames the distance left is far below the tolerance.
    const Vector3 under = camera.ScreenToWorldPoint({finger.x, finger.y, 0.0f});
    EXPECT_NEAR(self.position().x, under.x, 1e-3f);
    EXPECT_NEAR(self.position().y, under.y + 4.75f, 1e-3f);
}

TEST_F(PlaneManagerTest, FingerControlKeepsThePlaneInsideItsLimits) {
    PlaneManager& controller = Load();
    StartPlay();
    gw::GameManager::canMove = false;
    // The view at its right end shows past the plane's limit.
    GameObject& rig = Rig();
    Vector3 at = rig.transform().position();
    // With the camera at its own end, the corner of the screen lies beyond the plane's limits, so
    // the clamp and not the finger decides where the plane stops.
    at.x = controller.cameraMax;
    rig.transform().SetPosition(at);
    h.Press(1079.0f, 1919.0f);  // top right corner
    h.Run(3.0f);
    // Exact equality is expected, since the target itself is clamped and three seconds are enough
    // to close in on it. At 1080 x 1920 the right limit lies 4 x 1080 / 1920 = 2.25 units inside
    // the edge of the play area.
    EXPECT_FLOAT_EQ(controller.transform().position().x, controller.planeBoundsRight);
    EXPECT_FLOAT_EQ(controller.transform().position().y, controller.boundUp);
    // The limits were taken from the play area as the scene came up.
    EXPECT_FLOAT_EQ(controller.planeBoundsRight, content::kPlaneScene.boundDownRight.x - 4.0f * 1080.0f / 1920.0f);
}

TEST_F(PlaneManagerTest, ParallelControlMovesByTheDragScaledToTheScreenHeight) {
    PlaneManager& controller = Load({.controlType = gw::ControlType::Parallel});
    StartPlay();
    gw::GameManager::canMove = false;
    ASSERT_EQ(PlaneManager::controlType, gw::ControlType::Parallel);
    h.Press(300.0f, 300.0f);
    // Local position leaves out any movement of the rig that carries the plane, so only the drag
    // is measured.
    const Vector3 before = controller.transform().localPosition();
    // A tenth of the screen height up and to the right.
    h.Move(300.0f + 192.0f, 300.0f + 192.0f);
    const Vector3 after = controller.transform().localPosition();
    EXPECT_NEAR(after.x - before.x, 0.97f * 4.5f, 1e-4f);
    EXPECT_NEAR(after.y - before.y, 4.5f, 1e-4f);

    // One screen height up: far past the top, so the plane stops there.
    h.Move(492.0f, 492.0f + 1400.0f);
    // A further move up while the plane is already at its limit must not carry it past, however
    // the earlier drags added up.
    h.Move(492.0f, 1919.0f);
    EXPECT_FLOAT_EQ(controller.transform().position().y, controller.boundUp);
}

TEST_F(PlaneManagerTest, TiltTurnsHalfWayTowardTheMovementAndNeverPastThirtyFive) {
    PlaneManager& controller = Load();
    StartPlay();
    gw::GameManager::canMove = false;
    // The finger goes down 4.75 below the plane, so the plane is already at its target and the
    // press alone gives no sideways movement to tilt from.
    const Vector3 start = controller.transform().position() - Vector3{0.0f, 4.75f, 0.0f};
    PressAtWorld(start);
    // A fifth of a unit to the right: a turn toward -9 degrees, half of it now.
    const platform::Vector2 to = ScreenOfWorld(start + Vector3{0.2f, 0.0f, 0.0f});
    h.Move(to.x, to.y);
    // The tilt is taken from this offset at 45 degrees a unit: 0.2 x 45 = 9 degrees.
    EXPECT_NEAR(controller.offsetX, 0.2f, 1e-3f);
    EXPECT_NEAR(Yaw(), 360.0f - 4.5f, 0.05f);

    // A wide swing either way is held at 35 degrees.
    platform::Vector2 finger = to;
    auto swing = [&](float units) {
        // The view is twice halfWidth across and is drawn on 1080 pixels, so this turns world
        // units into pixels.
        finger.x += units * 1080.0f / (2.0f * platform::Camera::main()->halfWidth());
        h.Move(finger.x, finger.y);
    };
    // Half way from -4.5 to -90 is -47.25, which the limit brings back to -35, read as 325.
    swing(2.0f);  // toward -90: half way is past -35
    EXPECT_NEAR(Yaw(), 325.0f, 1e-3f);
    swing(-2.0f);  // toward +90: half way from -35 is +27.5
    EXPECT_GT(Yaw(), 0.0f);
    EXPECT_LT(Yaw(), 35.0f);
    // From about +27.5 half way to +90 is 58.75, so this second swing is the one that meets the
    // limit on the other side.
    swing(-2.0f);
    EXPECT_NEAR(Yaw(), 35.0f, 1e-3f);
}

TEST_F(PlaneManagerTest, TheViewDriftsOnTowardTheLastMovementAfterTheFingerLifts) {
    PlaneManager& controller = Load();
    StartPlay();
    h.Press(540.0f, 300.0f);
    h.Move(700.0f, 300.0f);
    // Guards the rest of the test: without a movement to the right there would be no direction for
    // the view to drift in.
    ASSERT_GT(controller.offsetX, 0.0f);
    h.Release();
    const float atRelease = Rig().transform().position().x;
    h.Run(20.0f);  // slow time: 2 s of game time
    EXPECT_GT(Rig().transform().position().x, atRelease);
    EXPECT_FLOAT_EQ(Rig().transform().position().x, controller.cameraMax) << "until it reaches its limit";
}

TEST_F(PlaneManagerTest, LiftingTheFingerSlowsTimeAndHoldingItAHundredthOfASecondBringsItBack) {
    PlaneManager& controller = Load();
    StartPlay();
    EXPECT_FALSE(SlowTimeScreenOpen());
    EnterSlowTime();
    EXPECT_TRUE(SlowTimeScreenOpen());
    EXPECT_FALSE(controller.normalTime);
    EXPECT_FALSE(gw::Interface::Instance()->normalTime);

    // A touch too short to count leaves slow time on.
    h.Press(540.0f, 300.0f);
    // Two frames of 1/640 s are about 0.003 s, well under the hundredth of a second a touch has to
    // last.
    h.RunFrames(2);
    h.Release();
    EXPECT_FLOAT_EQ(timeScale(), PlaneManager::kSlowTimeScale);

    // 0.01 s of game time is 6.4 frames of 1/640 s.
    const int frames = FramesToNormalTime(20);
    // Seven is the first whole number of frames past 6.4; one more is allowed for the frame on
    // which the press itself is taken in.
    EXPECT_GE(frames, 7);
    EXPECT_LE(frames, 8);
    EXPECT_TRUE(controller.normalTime);
    EXPECT_EQ(PopUpHandler::popupType, gw::PopupType::Play);
    EXPECT_FALSE(SlowTimeScreenOpen()) << "back to the in-run display";
}

struct NoSlowTimeCase {
    const char* when;
    // A plain function pointer, so the lambdas in the table must not capture anything; all they
    // may change is the controller they are given.
    void (*arrange)(PlaneManager&);
};

void PrintTo(const NoSlowTimeCase& c, std::ostream* os) { *os << c.when; }

class LiftWithoutSlowTime : public PlaneManagerTest, public ::testing::WithParamInterface<NoSlowTimeCase> {};

TEST_P(LiftWithoutSlowTime, KeepsNormalSpeed) {
    PlaneManager& controller = Load({.purse = {.laser = 1}});
    StartPlay();
    // Runs after StartPlay and before the touch, because starting the run sets the same fields
    // that some cases change.
    GetParam().arrange(controller);
    h.Press(540.0f, 300.0f);
    h.Release();
    EXPECT_FLOAT_EQ(timeScale(), 1.0f) << GetParam().when;
    EXPECT_FALSE(SlowTimeScreenOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LiftWithoutSlowTime,
    ::testing::Values(NoSlowTimeCase{"while a weapon runs", [](PlaneManager& c) { c.StartLaser(); }},
                      NoSlowTimeCase{"during the fly-in",
                                     [](PlaneManager& c) {
                                         // The fly-in is reached as in play: the plane is first
                                         // taken out and then brought back, and the touch lands
                                         // while it is still rising.
                                         c.DisablePlayer();
                                         c.EnablePlayer();
                                     }},
                      NoSlowTimeCase{"in the boss intro", [](PlaneManager& c) { c.bossTimePart = true; }},
                      NoSlowTimeCase{"once a boss is down",
                                     [](PlaneManager& c) { c.dontSlowTime = gw::SlowTime::NotThisStage; }}),
                         test_names::FromPrinted{});

TEST_F(PlaneManagerTest, LiftingTheFingerBeforeTheRunStartsDoesNotSlowTime) {
    Load();
    h.Press(540.0f, 300.0f);
    h.Release();
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
}

TEST_F(PlaneManagerTest, BackFromPauseToTheWeaponScreenAHeldTouchStillReturnsToNormalTime) {
    // No charges: nothing on the weapon screen can bring the speed back.
    PlaneManager& controller = Load();
    StartPlay();
    EnterSlowTime();
    h.Back();
    EXPECT_EQ(timeScale(), 0.0f);
    EXPECT_EQ(PopUpHandler::popupType, gw::PopupType::Pause);
    EXPECT_TRUE(controller.menuIsActive);

    // A touch on the pause screen leaves it standing.
    h.Press(540.0f, 300.0f);
    // Time stands still in pause, so a held touch gathers no game time and cannot reach the
    // hundredth of a second that would bring normal speed back.
    h.RunFrames(20);
    h.Release();
    EXPECT_EQ(timeScale(), 0.0f);

    h.Back();
    EXPECT_FLOAT_EQ(timeScale(), PlaneManager::kSlowTimeScale);
    // The state is not Play after this way back, so the controller has to count held touches in
    // this state as well, or the run would be stuck at a tenth of its speed.
    EXPECT_EQ(PopUpHandler::popupType, gw::PopupType::WeaponScreenFromPause);
    EXPECT_TRUE(SlowTimeScreenOpen());

    EXPECT_NE(FramesToNormalTime(20), -1);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_FALSE(controller.menuIsActive);
    // The finger is still down from the helper above, and EnterSlowTime begins with a press of its
    // own.
    h.Release();
    // And slow time works as before.
    EnterSlowTime();
}

TEST_F(PlaneManagerTest, BackKeyInPlayPausesUnlessAWeaponRuns) {
    PlaneManager& controller = Load({.purse = {.tesla = 1}});
    StartPlay();
    controller.StartTesla();
    h.Back();
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(PopUpHandler::popupType, gw::PopupType::Play);
    // The tesla runs for 3 s, so four seconds are enough for it to end and for slow time to be
    // allowed again.
    h.Run(4.0f);
    ASSERT_EQ(controller.dontSlowTime, gw::SlowTime::Allowed);
    h.Back();
    EXPECT_EQ(timeScale(), 0.0f);
    EXPECT_EQ(PopUpHandler::popupType, gw::PopupType::Pause);
}

TEST_F(PlaneManagerTest, TheBackKeyIsIgnoredInTheBossIntroAndAfterTheBoss) {
    PlaneManager& controller = Load();
    StartPlay();
    controller.bossTimePart = true;
    h.Back();
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    // The first condition is lifted before the second is set, so that each is shown to block the
    // key by itself.
    controller.bossTimePart = false;
    PopUpHandler::Instance()->bossDestroyed = true;
    h.Back();
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
}

// Before the start circle is tapped the back key must not act on the pop-up
// state, which may be whatever the scene before left (a game over before a
// restart). The pop-up handler is taken away, so that nothing of its own
// covers for the controller: time stays, nothing opens, no advert is asked for.
class BackKeyBeforePlay : public PlaneManagerTest, public ::testing::WithParamInterface<int> {
protected:
    // What the game asked the interstitial for; the network's own events are left out.
    int InterstitialRequests() {
        int asked = 0;
        for (const auto& call : h.engine().ads().calls()) {
            // The prefix picks out the interstitial's calls, and those that go on with "On" are
            // events and not requests.
            if (call.call.starts_with("Interstitial.") && !call.call.starts_with("Interstitial.On")) ++asked;
        }
        return asked;
    }
};

TEST_P(BackKeyBeforePlay, DoesNothingInAnyPopUpState) {
    const int state = GetParam();
    PlaneManager& controller = Load();
    ASSERT_FALSE(controller.playStarted());
    platform::Destroy(*PopUpHandler::Instance());
    h.RunFrames(1);
    ASSERT_EQ(PopUpHandler::Instance(), nullptr);
    PopUpHandler::popupType = static_cast<gw::PopupType>(state);
    // Even with slow time allowed, which is what lets the back key pause play.
    controller.dontSlowTime = gw::SlowTime::Allowed;
    // Taken after the scene is up, so requests made while loading do not count against the key
    // press.
    const int asked = InterstitialRequests();

    h.Back();
    h.RunFrames(1);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_FALSE(controller.menuIsActive);
    EXPECT_EQ(PopUpHandler::popupType, static_cast<gw::PopupType>(state));
    EXPECT_EQ(InterstitialRequests(), asked);
    // The one load is the fixture's own; a second would mean that the key had left the scene.
    EXPECT_EQ(h.engine().sceneLoads().size(), 1u);
}

// Range leaves out its upper end, so the states run from 0 to 6.
INSTANTIATE_TEST_SUITE_P(States, BackKeyBeforePlay, ::testing::Range(0, 7),
                         [](const auto& row) { return "State" + std::to_string(row.param); });

// ---------------------------------------------------------------- super weapons

TEST_F(PlaneManagerTest, ALaserFromTheWeaponScreenRunsFiveSecondsThenDrawsBackBeforeTheGunsResume) {
    PlaneManager& controller = Load();
    StartPlay();
    // Returns time to normal first, the way the weapon screen does, and the weapon then gets its
    // longer run of 5 s, against 2 s from a tap target.
    controller.NormalTimeAfterWeaponUse();
    controller.StartLaser();
    GameObject& laser = *controller.weaponLaser.Get();
    EXPECT_TRUE(laser.activeSelf());
    EXPECT_EQ(controller.activeWeapon.Get(), &laser);
    EXPECT_FALSE(controller.isShooting);
    EXPECT_EQ(controller.dontSlowTime, gw::SlowTime::NotNow);

    // RunGame counts game seconds. The whole sequence is 5 s of firing, 0.6 s of drawing back and
    // 0.25 s until the object goes, 5.85 s in all, and the checks fall between these steps.
    RunGame(5.0);
    auto* launch = laser.transform().GetChild(0).gameObject().GetComponent<platform::Animation>();
    EXPECT_TRUE(launch->IsPlaying(PlaneManager::kLaserClip));
    EXPECT_FLOAT_EQ((*launch)[PlaneManager::kLaserClip].speed, -1.0f) << "the launch runs backwards";
    EXPECT_FALSE(controller.isShooting);
    RunGame(0.6);
    EXPECT_TRUE(controller.isShooting);
    // The speed must be put back to 1, or the next laser would play its launch backwards.
    EXPECT_FLOAT_EQ((*launch)[PlaneManager::kLaserClip].speed, 1.0f);
    EXPECT_TRUE(laser.activeSelf());
    RunGame(0.25);
    EXPECT_FALSE(laser.activeSelf());
    EXPECT_EQ(controller.activeWeapon.Get(), nullptr);
    EXPECT_EQ(controller.dontSlowTime, gw::SlowTime::Allowed);
}

TEST_F(PlaneManagerTest, TheGunsResumeAfterAWeaponOnlyIfThePlaneIsAlive) {
    PlaneManager& controller = Load();
    StartPlay();
    controller.StartTesla();
    // Health drops while the weapon is still running, so the decision about the guns has to be
    // made when the weapon ends and not when it starts.
    TovikPlane::health = 0;
    RunGame(3.5);
    EXPECT_FALSE(controller.isShooting);
    EXPECT_EQ(controller.activeWeapon.Get(), nullptr);
}

TEST_F(PlaneManagerTest, StartingAWeaponWhileAnotherRunsEndsTheRunningOneFirst) {
    PlaneManager& controller = Load();
    StartPlay();
    controller.StartTesla();  // 3 s
    RunGame(2.0);
    // Timeline from the first start: the tesla would end at 3 s, the blades begin at 2 s and last
    // until 10.5 s. The checks fall at 2, 4 and 10.8 s.
    controller.StartBlades();  // 8.5 s
    GameObject& tesla = *controller.weaponTesla.Get();
    GameObject& blades = *controller.weaponBlades.Get();
    EXPECT_FALSE(tesla.activeSelf());
    EXPECT_TRUE(blades.activeSelf());
    EXPECT_EQ(controller.activeWeapon.Get(), &blades);

    // The tesla's switch-off falls due and leaves the blades alone.
    RunGame(2.0);
    EXPECT_TRUE(blades.activeSelf());
    EXPECT_EQ(controller.activeWeapon.Get(), &blades);
    // Slow time has to stay off as well: if the tesla's late switch-off allowed it again, the
    // player could slow time in the middle of the blades.
    EXPECT_EQ(controller.dontSlowTime, gw::SlowTime::NotNow);
    RunGame(6.8);
    EXPECT_FALSE(blades.activeSelf());
    EXPECT_EQ(controller.dontSlowTime, gw::SlowTime::Allowed);
}

TEST_F(PlaneManagerTest, TheSameWeaponStartedAgainRunsItsFullTimeFromTheSecondStart) {
    PlaneManager& controller = Load();
    StartPlay();
    controller.StartTesla();
    RunGame(2.0);
    // The starts lie at 0 and 2 s, so the first end falls at 3 s and must be ignored, and the
    // second at 5 s must count. The checks at 4 s and 5.3 s lie on either side of it.
    controller.StartTesla();
    GameObject& tesla = *controller.weaponTesla.Get();
    RunGame(2.0);  // the first start's end is past
    EXPECT_TRUE(tesla.activeSelf());
    EXPECT_FALSE(controller.isShooting);
    RunGame(1.3);
    EXPECT_FALSE(tesla.activeSelf());
    EXPECT_TRUE(controller.isShooting);
}

TEST_F(PlaneManagerTest, TheBombGoesOffWhereThePlaneIsAndShakesTheCamera) {
    PlaneManager& controller = Load();
    StartPlay();
    controller.StartBomb();
    GameObject& bomb = *controller.weaponBomb.Get();
    EXPECT_TRUE(bomb.activeSelf());
    EXPECT_NEAR(bomb.transform().position().x, controller.transform().position().x, 1e-5f);
    EXPECT_NEAR(bomb.transform().position().y, controller.transform().position().y, 1e-5f);
    EXPECT_TRUE(platform::Camera::main()->GetComponent<platform::Animation>()->isPlaying());
    RunGame(1.25);
    EXPECT_FALSE(bomb.activeSelf());
}

// One tap on a weapon's target, with the charges it holds, the state of the run and whether the
// weapon should start.
struct TapCase {
    const char* target;
    int charges;
    bool started;  // the run is under way
    bool weaponRunning;
    bool expectStart;
};

void PrintTo(const TapCase& c, std::ostream* os) {
    *os << c.target << " with " << c.charges << (c.started ? " in play" : " before play")
        << (c.weaponRunning ? " another weapon running" : "");
}

class TapTargets : public PlaneManagerTest, public ::testing::WithParamInterface<TapCase> {
protected:
    // Returns a reference to the plane's static counter, so the test can both set it and read it.
    // A target that is none of the first three is taken to be the bomb.
    static int& Charges(const std::string& target) {
        if (target == PlaneManager::kTapLaser) return TovikPlane::laserWeaponNumber;
        if (target == PlaneManager::kTapTesla) return TovikPlane::teslaWeaponNumber;
        if (target == PlaneManager::kTapBlades) return TovikPlane::bladesWeaponNumber;
        return TovikPlane::bombWeaponNumber;
    }
    GameObject* WeaponOf(const std::string& target) {
        if (target == PlaneManager::kTapLaser) return plane().weaponLaser.Get();
        if (target == PlaneManager::kTapTesla) return plane().weaponTesla.Get();
        if (target == PlaneManager::kTapBlades) return plane().weaponBlades.Get();
        return plane().weaponBomb.Get();
    }
};

TEST_P(TapTargets, StartAWeaponOnlyWithAChargeInPlayAndWithNoWeaponRunning) {
    const TapCase& c = GetParam();
    PlaneManager& controller = Load();
    if (c.started) StartPlay();
    Charges(c.target) = c.charges;
    // Another weapon already running: the tesla, or the laser for the tesla's target.
    GameObject* other = nullptr;
    if (c.weaponRunning) {
        // Gives the tesla at least one charge and leaves a larger count as it is.
        TovikPlane::teslaWeaponNumber = std::max(TovikPlane::teslaWeaponNumber, 1);
        // The conversion to std::string makes this a comparison of text; two plain char pointers
        // would compare addresses.
        if (std::string(c.target) == PlaneManager::kTapTesla) {
            controller.StartLaser();
            other = controller.weaponLaser.Get();
        } else {
            controller.StartTesla();
            other = controller.weaponTesla.Get();
        }
    }
    // Read after the other weapon has been started, so only a charge spent by the tap shows in the
    // difference.
    const int chargesBefore = Charges(c.target);

    TapOn(c.target);
    GameObject* weapon = WeaponOf(c.target);
    EXPECT_EQ(weapon->activeSelf(), c.expectStart);
    EXPECT_EQ(Charges(c.target), c.expectStart ? chargesBefore - 1 : chargesBefore) << "one charge per use";
    if (c.expectStart) {
        EXPECT_EQ(controller.activeWeapon.Get(), weapon);
    }
    if (other != nullptr) {
        EXPECT_TRUE(other->activeSelf()) << "the running weapon goes on";
        EXPECT_EQ(controller.activeWeapon.Get(), other);
    }
}

// Each row that must not start a weapon breaks just one condition: no charge, no run under way, or
// another weapon running. A failure therefore names the rule that is broken.
INSTANTIATE_TEST_SUITE_P(
    Rules, TapTargets,
    ::testing::Values(TapCase{"WeaponLaser", 1, true, false, true}, TapCase{"WeaponTesla", 2, true, false, true},
                      TapCase{"WeaponBlades", 1, true, false, true}, TapCase{"WeaponBomb", 1, true, false, true},
                      TapCase{"WeaponLaser", 0, true, false, false}, TapCase{"WeaponBomb", 0, true, false, false},
                      TapCase{"WeaponLaser", 1, false, false, false}, TapCase{"WeaponTesla", 1, false, false, false},
                      TapCase{"WeaponLaser", 1, true, true, false}, TapCase{"WeaponTesla", 1, true, true, false},
                      TapCase{"WeaponBomb", 1, true, true, false}),
                         test_names::FromPrinted{});

TEST_F(PlaneManagerTest, ATapTargetInSlowTimeUsesItsWeaponAtFullSpeedForItsOwnTime) {
    PlaneManager& controller = Load({.purse = {.laser = 1}});
    StartPlay();
    EnterSlowTime();
    TapOn(PlaneManager::kTapLaser);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_FALSE(SlowTimeScreenOpen());
    GameObject& laser = *controller.weaponLaser.Get();
    EXPECT_TRUE(laser.activeSelf());
    EXPECT_EQ(TovikPlane::laserWeaponNumber, 0);
    // The target's laser runs 2 s, then draws back for 0.6 s and goes 0.25 s later.
    RunGame(2.8);
    EXPECT_TRUE(laser.activeSelf());
    RunGame(0.1);
    EXPECT_FALSE(laser.activeSelf());
}

TEST_F(PlaneManagerTest, TheDestructionEndsTheRunningWeaponOnceEvenWithItsOwnSwitchOffPending) {
    PlaneManager& controller = Load();
    StartPlay();
    controller.StartLaser();
    RunGame(1.0);
    // The plane's destruction, as the plane runs it.
    TovikPlane* planeBody = TovikPlane::Instance();
    ASSERT_NE(planeBody, nullptr);
    // Health is zero before the weapon is turned off, since that is what keeps the guns from
    // resuming at the end of it.
    TovikPlane::health = 0;
    // The routine runs on the plane and not on the controller, with no delay, while the laser's
    // own switch-off is still waiting.
    planeBody->StartRoutine(controller.TurnOffWeapon(0.0f));
    controller.DisablePlayer();
    RunGame(1.0);
    EXPECT_FALSE(controller.weaponLaser->activeSelf());
    EXPECT_EQ(controller.activeWeapon.Get(), nullptr);
    EXPECT_FALSE(controller.isShooting);
    // The laser's own switch-off falls due later and finds nothing to end.
    controller.StartTesla();
    // The laser's own end falls at 5 s, and the tesla started at 2 s runs out at 5 s too, so both
    // lie within this stretch. Neither may bring the guns back for a plane without health.
    RunGame(3.5);
    EXPECT_FALSE(controller.weaponTesla->activeSelf());
    EXPECT_FALSE(controller.isShooting);
}

// ---------------------------------------------------------------- out of play and back

TEST_F(PlaneManagerTest, DisablePlayerStopsInputFireAndHits) {
    PlaneManager& controller = Load();
    StartPlay();
    controller.DisablePlayer();
    EXPECT_FALSE(controller.gameActive);
    EXPECT_FALSE(controller.isShooting);
    EXPECT_FALSE(controller.GetComponent<platform::Collider2D>()->enabled());
    // The shadow has a renderer of its own below the body, so it has to be hidden separately or it
    // would be left on the ground alone.
    platform::Transform* shadow = controller.transform().GetChild(0).Find(PlaneManager::kPlaneShadow);
    ASSERT_NE(shadow, nullptr);
    EXPECT_FALSE(shadow->gameObject().GetComponent<platform::SpriteRenderer>()->enabled());
}

TEST_F(PlaneManagerTest, TheFlyInRisesFromBelowTheViewBlinksAndCannotRunTwiceAtOnce) {
    PlaneManager& controller = Load();
    StartPlay();
    gw::GameManager::canMove = false;
    controller.DisablePlayer();
    controller.EnablePlayer();
    EXPECT_TRUE(controller.flyInRunning());
    EXPECT_EQ(controller.dontSlowTime, gw::SlowTime::NotNow);
    // Placed 23 below the rig; its first step is taken at once.
    const Vector3 rig = Rig().transform().position();
    EXPECT_FLOAT_EQ(controller.transform().position().y, rig.y - 23.0f + 0.2f);
    EXPECT_FLOAT_EQ(controller.transform().position().x, rig.x);
    auto* body = Body().GetComponent<platform::SpriteRenderer>();
    EXPECT_FALSE(body->enabled()) << "hidden first";

    // Steps so far: one at the call and three here. The second EnablePlayer must add none, so the
    // three frames that follow bring the total to seven, or 1.4 units.
    h.RunFrames(3);
    controller.EnablePlayer();  // a second comeback on top
    h.RunFrames(2);
    EXPECT_FALSE(body->enabled()) << "frame 5: still hidden";
    h.RunFrames(1);
    // Seven steps of 0.2 units each, not more.
    EXPECT_NEAR(controller.transform().position().y, rig.y - 23.0f + 7 * 0.2f, 1e-4f);
    EXPECT_TRUE(body->enabled()) << "frame 6: shown";
    h.RunFrames(4);
    EXPECT_TRUE(body->enabled()) << "frame 10: shown";
    h.RunFrames(1);
    EXPECT_FALSE(body->enabled()) << "frame 11: hidden again";

    // The climb is 75 steps of 0.2, 15 units in all, which ends 8 below the rig. The run is much
    // longer than 75 frames, so this also shows that the plane stops there.
    h.Run(3.0f);
    EXPECT_NEAR(controller.transform().position().y, rig.y - 23.0f + 15.0f, 1e-4f);
    EXPECT_TRUE(body->enabled());
    EXPECT_TRUE(controller.gameActive);
    EXPECT_TRUE(controller.isShooting);
    EXPECT_FALSE(controller.GetComponent<platform::Collider2D>()->enabled()) << "hits wait another second";
    h.Run(1.0f);
    EXPECT_TRUE(controller.GetComponent<platform::Collider2D>()->enabled());
    EXPECT_FALSE(controller.flyInRunning());
    EXPECT_EQ(controller.dontSlowTime, gw::SlowTime::Allowed);
    // Done: the next comeback may run.
    controller.DisablePlayer();
    controller.EnablePlayer();
    EXPECT_TRUE(controller.flyInRunning());
}

TEST_F(PlaneManagerTest, AfterKeepingPlayingThePlaneFliesBackIntoTheViewAndStaysWhileTheScrollResumes) {
    Load({.purse = {.stars = 500}});
    StartPlay();
    // A held finger keeps the run at normal speed for these two seconds; lifting it brings slow
    // time before the plane is hit.
    h.Press(540.0f, 300.0f);
    h.Run(2.0f);
    h.Release();
    TovikPlane::Instance()->TakeDamage(1'000'000);
    ASSERT_EQ(PopUpHandler::popupType, gw::PopupType::KeepPlaying);
    h.Run(1.0f);  // the scroll has come to a stop under the offer
    PopUpHandler::Instance()->KeepPlaying();
    ASSERT_TRUE(plane().flyInRunning());

    const platform::Camera& view = *platform::Camera::main();
    // How far below the view's top edge the plane is, in view heights: 0 at
    // the top, 1 at the bottom edge.
    auto depthInView = [&] {
        // Recomputed on each call, because the view climbs while the plane is being watched.
        const float top = view.transform().position().y + view.orthographicSize;
        return (top - plane().transform().position().y) / (2.0f * view.orthographicSize);
    };
    const float rigBefore = Rig().transform().position().y;
    // Waits for the end of the fly-in itself and not for a fixed time; five seconds is only the
    // point at which it gives up.
    ASSERT_TRUE(h.RunUntil([this] { return !plane().flyInRunning(); }, 5.0f));
    EXPECT_GT(Rig().transform().position().y, rigBefore + 5.0f) << "the scroll came back during the fly-in";
    // It ends 8 units below the rig, as it would with the rig standing still.
    EXPECT_NEAR(plane().transform().position().y, Rig().transform().position().y - 23.0f + 15.0f, 1e-3f);
    // Below the middle of the view but above its bottom edge.
    EXPECT_GT(depthInView(), 0.5f);
    EXPECT_LT(depthInView(), 1.0f);
    // Checked once a second, since a plane left behind by the returning scroll would sink out of
    // the view only gradually.
    for (int second = 0; second < 4; ++second) {
        h.Run(1.0f);
        EXPECT_LT(depthInView(), 1.0f) << "second " << second << " after the fly-in";
    }
    EXPECT_NEAR(gw::GameManager::Instance()->speed, 3.0f, 1e-4f) << "the scroll resumes at 3";
}

TEST_F(PlaneManagerTest, ArmorLooksPutOnTheArmorSprites) {
    PlaneManager& controller = Load({.levels = {.armorLvl = 8}});
    // Level 8 gives look 3, the number in both sprite names; the first child carries the matching
    // sprite for a hit.
    GameObject& body = *controller.planeChild.Get();
    EXPECT_EQ(body.GetComponent<platform::SpriteRenderer>()->sprite, "TovikPlaneArmor3Gameplay");
    EXPECT_EQ(body.transform().GetChild(0).gameObject().GetComponent<platform::SpriteRenderer>()->sprite,
              "TovikPlaneArmor3HIT");
}

TEST_F(PlaneManagerTest, TheControlTypeComesFromTheStoreAtEachSceneStart) {
    Load({.controlType = gw::ControlType::Parallel});
    EXPECT_EQ(PlaneManager::controlType, gw::ControlType::Parallel);
    // With the key gone and the static set by hand, the reload has nothing to read and must leave
    // the value alone. Finger is chosen because it differs from the type stored before.
    h.prefs().DeleteKey(PlaneManager::kControlTypeKey);
    PlaneManager::controlType = gw::ControlType::Finger;
    EXPECT_TRUE(h.LoadScene(1));
    h.RunFrames(1);
    EXPECT_EQ(PlaneManager::controlType, gw::ControlType::Finger) << "without the key it stays";
}

}  // namespace
