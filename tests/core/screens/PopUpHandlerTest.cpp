/*
 * Checks the pop-ups of a running stage: the price of playing on, the weapon screen, the revive
 * offer, game over and the ways out. Apart from the price table, which calls a plain function, the
 * tests load a stage in a simulated engine, bring it into play where the case needs that, then
 * press a key or call the handler. They judge the result by the pop-up state, the time scale, the
 * plane's counters and the stored purse. The pop-up state and the counters are static and outlive
 * a scene load, so tests can set them by hand to reach a case.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "bosses/DialogTovik.h"
#include "core/plane/PlaneManager.h"
#include "core/plane/TovikPlane.h"
#include "core/profile/SaveStrings.h"
#include "core/screens/PopUpHandler.h"
#include "core/stage/LevelGenerator.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Transform.h"
#include "tests/core/PlaneStage.h"
#include "tests/ParamNames.h"

namespace {

using gw::PopUpHandler;
using gw::TovikPlane;
using gw::WeaponKind;
using plane_stage::PlaneStageTest;
using plane_stage::StageSetup;

// ================================================================ the keep-playing price

struct PriceCase {
    int terrainsPassed;
    int stage;
    int price;
};

void PrintTo(const PriceCase& c, std::ostream* os) {
    *os << c.terrainsPassed << " passed on stage " << c.stage;
}

// The price is 2T² + 5T + 50S² for T terrains passed on stage S. For 6 terrains on stage 2 that is
// 72 + 30 + 200 = 302.
class KeepPlayingPriceTable : public ::testing::TestWithParam<PriceCase> {};

TEST_P(KeepPlayingPriceTable, IsTwoTSquaredPlusFiveTPlusFiftySSquaredWithoutOverflow) {
    const PriceCase& c = GetParam();
    EXPECT_EQ(gw::KeepPlayingPrice(c.terrainsPassed, c.stage), c.price);
}

constexpr int kTop = std::numeric_limits<int>::max();

// The last row aims at the linear term: T = 429496730, so 5T is 2147483650, three past the top of
// a 32-bit int. The rows with 100000 overflow through the squares instead, one for each argument.
INSTANTIATE_TEST_SUITE_P(
    Values, KeepPlayingPriceTable,
    ::testing::Values(PriceCase{0, 1, 50}, PriceCase{6, 2, 302}, PriceCase{7, 3, 583}, PriceCase{1000, 1, 2005050},
                      // Far past the top of int: the top, never a wrapped negative price.
                      PriceCase{100000, 1, kTop}, PriceCase{0, 100000, kTop}, PriceCase{kTop, kTop, kTop},
                      PriceCase{kTop / 5 + 1, 1, kTop}),
                         test_names::FromPrinted{});

// ================================================================ in a stage scene

class PopUpHandlerTest : public PlaneStageTest {
protected:
    // Dereferences the instance straight away, so a stage must be loaded before this is called.
    PopUpHandler& popUps() { return *PopUpHandler::Instance(); }
    // Into play with the four weapons bought in the hangar.
    void Play(int stars = 0) {
        StageSetup setup;
        // Level 1 counts as bought, so the use buttons of the four weapons can go live and charges
        // can be purchased in the tests.
        setup.levels.teslaLvl = setup.levels.laserLvl = setup.levels.bladesLvl = setup.levels.bombLvl = 1;
        setup.purse.stars = stars;
        Load(setup);
        StartPlay();
        h.RunFrames(40);  // past the use buttons' delay
        // The Tesla button stands in for the four: once it is active, the delay is over and a test
        // may use the weapon screen.
        platform::Transform* use = popUps().teslaWeapon->transform().GetChild(0).Find(PopUpHandler::kButtonUse);
        ASSERT_NE(use, nullptr);
        ASSERT_TRUE(use->gameObject().activeSelf()) << "the use buttons did not go live";
    }
    // One hit far larger than the plane's health, yet still within int. What follows depends on
    // the kills so far: the keep-playing offer on a first loss, game over once the allowance is
    // used up.
    void KillPlane() { TovikPlane::Instance()->TakeDamage(1000000000); }
    // Reads the saved record and not the static counters, so a test can tell what was written from
    // what is merely held in memory.
    std::optional<gw::Purse> StoredPurse() { return gw::ReadPurseRecord(h.prefs()); }
};

// One press of the back key: the state it finds, the state it leaves and the time scale
// afterwards. The scale tells a real pause (0) from slow time (0.1) and normal speed (1).
struct BackKeyCase {
    const char* name;
    gw::PopupType state;
    gw::PopupType stateAfter;
    float timeScaleAfter;
};

void PrintTo(const BackKeyCase& c, std::ostream* os) { *os << c.name; }

// Takes the parameter interface alone, because TestWithParam would bring in a second testing::Test
// base beside the one of the stage fixture.
class PopUpBackKeyTable : public PopUpHandlerTest, public ::testing::WithParamInterface<BackKeyCase> {};

TEST_P(PopUpBackKeyTable, MovesThePopUpState) {
    const BackKeyCase& c = GetParam();
    Play();
    // Assigning the state skips whatever normally opens that screen, so the time scale is still
    // the one play left. That is why closing the quit confirmation ends in Pause at scale 1, while
    // pausing from play gives 0.
    PopUpHandler::popupType = c.state;
    h.Back();
    EXPECT_EQ(PopUpHandler::popupType, c.stateAfter);
    EXPECT_FLOAT_EQ(timeScale(), c.timeScaleAfter);
}

INSTANTIATE_TEST_SUITE_P(
    States, PopUpBackKeyTable,
    ::testing::Values(BackKeyCase{"PlayPauses", gw::PopupType::Play, gw::PopupType::Pause, 0.0f},
                      BackKeyCase{"WeaponScreenPauses", gw::PopupType::WeaponScreenFromPause, gw::PopupType::Pause, 0.0f},
                      BackKeyCase{"PauseBackToSlowTime", gw::PopupType::Pause, gw::PopupType::WeaponScreenFromPause, 0.1f},
                      BackKeyCase{"OfferDeclined", gw::PopupType::KeepPlaying, gw::PopupType::GameOver, 1.0f},
                      BackKeyCase{"GameOverLeaves", gw::PopupType::GameOver, gw::PopupType::GameOver, 1.0f},
                      BackKeyCase{"ConfirmationCloses", gw::PopupType::QuitConfirmation, gw::PopupType::Pause, 1.0f},
                      BackKeyCase{"NoVideoCloses", gw::PopupType::NoVideo, gw::PopupType::KeepPlaying, 1.0f}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(PopUpHandlerTest, BackKeyOnTheGameOverScreenLeavesForTheMainMenuAfterTheCurtain) {
    Play();
    PopUpHandler::popupType = gw::PopupType::GameOver;
    h.Back();
    // Leaving is flagged at once, but the scene changes only when the curtain has run its time,
    // hence the 2.1 seconds before the scene name is checked.
    EXPECT_TRUE(popUps().leaving());
    RunGame(2.1);
    EXPECT_EQ(platform::SceneManager::GetActiveSceneName(), gw::MenuManager::kMainScene);
    EXPECT_EQ(PopUpHandler::popupType, gw::PopupType::QuitConfirmation);
}

TEST_F(PopUpHandlerTest, BackKeyAndBackgroundBeforePlayDoNothing) {
    Load();
    // Before play the state is already QuitConfirmation. In play the back key would turn that into
    // Pause, so an unchanged state after two presses shows that the key was ignored.
    ASSERT_EQ(PopUpHandler::popupType, gw::PopupType::QuitConfirmation);
    h.Back();
    h.Back();
    h.Pause();
    h.RunFrames(1);
    EXPECT_EQ(PopUpHandler::popupType, gw::PopupType::QuitConfirmation);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
}

TEST_F(PopUpHandlerTest, BackKeyBehindALaterStagesAutoStartDoesNotStallIt) {
    PopUpHandler::popupType = gw::PopupType::Play;  // carried over from the stage before
    StageSetup later;
    later.stage = 2;
    later.fromMenu = false;
    Load(later);
    // Taken at face value, the carried-over Play state would let this press pause the game, and at
    // scale 0 the automatic start would not come.
    h.Back();
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    RunGame(1.6);
    EXPECT_TRUE(plane().playStarted());
}

TEST_F(PopUpHandlerTest, BackgroundPausesPlayButNotAStageClearOrALostPlane) {
    Play();
    h.Pause();
    EXPECT_EQ(PopUpHandler::popupType, gw::PopupType::Pause);
    EXPECT_FLOAT_EQ(timeScale(), 0.0f);
    // Resuming leads to the weapon screen at a tenth of the speed, not straight back to full
    // speed.
    popUps().ResumeGameFromPause();
    EXPECT_FLOAT_EQ(timeScale(), 0.1f);

    // Marks the stage as being cleared. The state goes back to Play by hand, so that this flag is
    // what keeps the background event from pausing.
    popUps().progressQuit = true;
    PopUpHandler::popupType = gw::PopupType::Play;
    h.Pause();
    EXPECT_EQ(PopUpHandler::popupType, gw::PopupType::Play);
}

// ----- the weapon screen

struct BuyCase {
    const char* name;
    WeaponKind weapon;
    int stars;
    int starsAfter;
    int chargesAfter;
};

void PrintTo(const BuyCase& c, std::ostream* os) { *os << c.name; }

class PopUpBuyTable : public PopUpHandlerTest, public ::testing::WithParamInterface<BuyCase> {};

// A balance equal to the price is enough: Laser with 400 stars ends at 0 with one charge. When the
// balance is short, as with 599 stars for the bomb, both the stars and the charges stay as they
// were.
TEST_P(PopUpBuyTable, TakesThePriceOnlyWhenTheBalanceCoversIt) {
    const BuyCase& c = GetParam();
    Play(c.stars);
    popUps().Buy(c.weapon);
    EXPECT_EQ(TovikPlane::stars, c.starsAfter);
    EXPECT_EQ(*gw::SlotOf(c.weapon).number, c.chargesAfter);
}

INSTANTIATE_TEST_SUITE_P(Weapons, PopUpBuyTable,
                         ::testing::Values(BuyCase{"TeslaEnough", WeaponKind::Tesla, 1000, 600, 1},
                                           BuyCase{"LaserExactly", WeaponKind::Laser, 400, 0, 1},
                                           BuyCase{"BladesEnough", WeaponKind::Blades, 250, 50, 1},
                                           BuyCase{"BombShort", WeaponKind::Bomb, 599, 599, 0},
                                           BuyCase{"TeslaShort", WeaponKind::Tesla, 0, 0, 0}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(PopUpHandlerTest, ABoughtChargeIsUsableAtOnceAndUsingItReturnsToPlay) {
    // 200 stars are exactly the price of one Blades charge, so the purchase succeeds and leaves
    // nothing for another.
    Play(200);
    platform::GameObject& use = Find("PowerUpBladesHolder/AnimationHolder/ButtonUse");
    EXPECT_NE(use.GetComponent<platform::Image>()->color, popUps().buttonUseActiveColor);
    popUps().BuyBlades();
    EXPECT_EQ(use.GetComponent<platform::Image>()->color, popUps().buttonUseActiveColor);
    EXPECT_EQ(Find("PowerUpBladesHolder/AnimationHolder/BladesNumberText").GetComponent<platform::Text>()->text, "1");

    // Slow time is set by hand, so the return to scale 1 below must come from using the weapon.
    platform::Time::SetTimeScale(0.1f);
    popUps().UseBlades();
    EXPECT_EQ(TovikPlane::bladesWeaponNumber, 0);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(PopUpHandler::popupType, gw::PopupType::Play);
    EXPECT_EQ(use.GetComponent<platform::Image>()->color, platform::Color::white());

    // No charge left: nothing starts.
    platform::Time::SetTimeScale(0.1f);
    // The scale staying at 0.1 is the sign of a refused use, since a successful one puts it back
    // to 1.
    popUps().UseBlades();
    EXPECT_FLOAT_EQ(timeScale(), 0.1f);
}

// ----- keep playing

TEST_F(PopUpHandlerTest, KeepPlayingForStarsRevivesOnce) {
    Play(1000);
    KillPlane();
    ASSERT_EQ(PopUpHandler::popupType, gw::PopupType::KeepPlaying);
    ASSERT_TRUE(popUps().keepPlayingOfferOpen());
    // Taken before paying, so the deduction is compared with the price the offer stood at.
    const int price = PopUpHandler::CalculateStarsForKeepPlaying();
    popUps().KeepPlaying();
    EXPECT_EQ(TovikPlane::stars, 1000 - price);
    EXPECT_EQ(TovikPlane::health, TovikPlane::healthStart);
    EXPECT_EQ(PopUpHandler::popupType, gw::PopupType::Play);
    // Paying again (either button) buys nothing more.
    popUps().Ressurect();
    popUps().KeepPlaying();
    EXPECT_EQ(TovikPlane::stars, 1000 - price);
}

// Press and release are a pair: while the dialog is pressed the game counts as inactive, and the
// release must undo both effects or the plane would stay held.
TEST_F(PopUpHandlerTest, HoldingTheScreenSpeedsTheBossDialogAndHoldsThePlane) {
    Play();
    popUps().SpeedUpDialog();
    EXPECT_TRUE(gw::DialogTovik::dialogPressed);
    EXPECT_FALSE(gw::PlaneManager::Instance()->ReturnGameActive());
    popUps().NormalDialog();
    EXPECT_FALSE(gw::DialogTovik::dialogPressed);
    EXPECT_TRUE(gw::PlaneManager::Instance()->ReturnGameActive());
}

TEST_F(PopUpHandlerTest, TooFewStarsForTheOfferChangeNothing) {
    // Even the lowest price on stage 1, with no terrain passed, is 50 stars, so 10 cannot pay. The
    // offer stays open and the plane stays lost.
    Play(10);
    KillPlane();
    popUps().Ressurect();
    EXPECT_EQ(TovikPlane::stars, 10);
    EXPECT_EQ(TovikPlane::health, 0);
    EXPECT_EQ(PopUpHandler::popupType, gw::PopupType::KeepPlaying);
}

TEST_F(PopUpHandlerTest, AVideoRewardDuringTheOfferRevivesOnceAndALateOneDoesNothing) {
    Play();
    h.RunFrames(5);  // the video network has filled
    KillPlane();
    ASSERT_TRUE(popUps().videoReady);
    EXPECT_TRUE(Find(PopUpHandler::kVideoButton).activeSelf());
    popUps().ShowWatchVideo();
    // The reward arrives while these frames run, not inside the call that shows the video.
    h.RunFrames(10);
    EXPECT_EQ(TovikPlane::health, TovikPlane::healthStart);
    EXPECT_FALSE(popUps().keepPlayingOfferOpen());

    RunGame(4.0);  // the fly-in
    KillPlane();   // the second loss ends the run
    ASSERT_EQ(PopUpHandler::popupType, gw::PopupType::GameOver);
    // Delivers the reward by method name, as a late message. The offer is closed by now, so it
    // must not bring the plane back.
    Find("Canvas").SendMessage("WatchVideoCompleted", std::string("empty"));
    EXPECT_EQ(TovikPlane::health, 0);
    EXPECT_EQ(PopUpHandler::popupType, gw::PopupType::GameOver);
}

TEST_F(PopUpHandlerTest, ARewardAfterTheOfferWasDeclinedDoesNothing) {
    Play();
    KillPlane();
    h.Back();  // declined: game over
    ASSERT_EQ(PopUpHandler::popupType, gw::PopupType::GameOver);
    // Declining closes the offer just as accepting it does, so a reward that comes afterwards
    // finds nothing to revive.
    popUps().WatchVideoCompleted("empty");
    EXPECT_EQ(TovikPlane::health, 0);
}

TEST_F(PopUpHandlerTest, NoVideoAfterOneWasOfferedShowsTheMessage) {
    Play();
    popUps().videoReady = true;
    // Both ad sources are made to fail, so neither can fill the request and the handler has to
    // fall back on the message.
    h.engine().videoAds().SetDefaultFill(platform::AdLoadScript::Fail());
    h.engine().ads().SetDefaultLoad(platform::AdLoadScript::Fail());
    popUps().IsKeepPlayingVideoAvailable(false);
    EXPECT_EQ(PopUpHandler::popupType, gw::PopupType::NoVideo);
    popUps().CloseNoVideoAvailablePopUp();
    EXPECT_EQ(PopUpHandler::popupType, gw::PopupType::KeepPlaying);
}

// ----- game over and the ways out

TEST_F(PopUpHandlerTest, GameOverSavesTheHighScoreAndThePurseOnce) {
    Play(70);
    TovikPlane::score = 500;
    TovikPlane::highScore = 500;  // a tie is a new high score
    // With the allowance used up, the loss skips the offer and goes straight to game over.
    TovikPlane::numberOfKills = TovikPlane::allowedKeepPlayingNumber;
    KillPlane();
    ASSERT_EQ(PopUpHandler::popupType, gw::PopupType::GameOver);
    EXPECT_TRUE(Find(PopUpHandler::kHighScoreStamp).activeSelf());
    std::optional<gw::Purse> stored = StoredPurse();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->stars, 70);
    EXPECT_EQ(stored->highScore, 500);
    EXPECT_EQ(Find(PopUpHandler::kGameOverScoreText).GetComponent<platform::Text>()->text, "500");

    // The changed balance is a marker: had the second call saved again, the stored purse would
    // hold 5 and not 70.
    TovikPlane::stars = 5;
    popUps().ShowGameOverScreen();
    EXPECT_EQ(StoredPurse()->stars, 70);
}

TEST_F(PopUpHandlerTest, ALowerScoreHidesTheStampAndKeepsTheHighScore) {
    Play();
    TovikPlane::score = 10;
    TovikPlane::highScore = 900;
    popUps().ShowGameOverScreen();
    EXPECT_EQ(TovikPlane::highScore, 900);
    // The hidden stamp is checked through a lookup that gives null, whereas the shown one is found
    // and asked whether it is active.
    EXPECT_EQ(platform::GameObject::Find(PopUpHandler::kHighScoreStamp), nullptr);
    EXPECT_EQ(StoredPurse()->highScore, 900);
}

TEST_F(PopUpHandlerTest, RestartWritesTheRunStartAndLoadsWoods) {
    Play();
    TovikPlane::score = 300;
    // These fields get values that differ from a run's start, so each reset checked below is
    // visible.
    gw::LevelGenerator::currentStage = 4;
    gw::LevelGenerator::terrainsPassed = 9;
    gw::LevelGenerator::currentBossShipLevel = 3;
    TovikPlane::numberOfKills = 2;
    popUps().RestartGame();
    h.RunFrames(1);
    EXPECT_EQ(gw::LevelGenerator::currentStage, 1);
    EXPECT_EQ(gw::LevelGenerator::terrainsPassed, 0);
    EXPECT_TRUE(gw::LevelGenerator::checkpoint);
    EXPECT_EQ(gw::LevelGenerator::currentBossShipLevel, 1);
    EXPECT_EQ(TovikPlane::score, 0);
    EXPECT_EQ(TovikPlane::numberOfKills, 0);
    EXPECT_FALSE(PopUpHandler::gameStarted);
    RunGame(2.1);
    EXPECT_EQ(platform::SceneManager::GetActiveSceneName(), PopUpHandler::kWoods);
}

TEST_F(PopUpHandlerTest, LeavingForTheMainMenuWritesThePurseFirstAndABackgroundPauseDoesNotStallIt) {
    Play(40);
    TovikPlane::AddStars(25);
    TovikPlane::bombWeaponNumber = 2;
    popUps().LoadMainScene();
    // Read before another frame runs, so the purse must have been written by the call itself: 40 +
    // 25 = 65 stars and two bombs.
    std::optional<gw::Purse> stored = StoredPurse();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->stars, 65);
    EXPECT_EQ(stored->bomb, 2);
    // Either event could stop time in normal play. During the curtain they must not, or the 2.1
    // seconds would pass without the scene change.
    h.Pause();
    h.Back();
    RunGame(2.1);
    EXPECT_EQ(platform::SceneManager::GetActiveSceneName(), gw::MenuManager::kMainScene);
}

}  // namespace
