#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/RunReport.h"
#include "app/SimCommand.h"
#include "core/ProcessState.h"
#include "core/plane/PlaneManager.h"
#include "core/plane/TovikPlane.h"
#include "core/profile/SaveStrings.h"
#include "core/screens/Menu.h"
#include "core/screens/MenuManager.h"
#include "core/screens/PopUpHandler.h"
#include "core/stage/GameManager.h"
#include "core/stage/LevelGenerator.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Text.h"
#include "tests/content/BossFight.h"
#include "tests/core/PlaneStage.h"

// Whole runs on the real stage-1 scene, played the way a player plays them:
// touches at screen positions and the interface's own buttons.

namespace {

using gw::GameManager;
using gw::LevelGenerator;
using gw::PlaneManager;
using gw::PopUpHandler;
using gw::TovikPlane;
using platform::GameObject;
using plane_stage::PlaneStageTest;
using plane_stage::StageSetup;

constexpr unsigned kSeed = 20240611;
// Enough that the waves cannot end the first run before its boss.
constexpr int kToughPlane = 1'000'000'000;

class RunEndToEndTest : public PlaneStageTest {
protected:
    PlaneManager& StartRun(const StageSetup& setup) {
        h.SetSeed(kSeed);
        return Load(setup);
    }

    PopUpHandler& popUps() { return *PopUpHandler::Instance(); }

    // A frame first, as for a finger: a panel takes clicks once its animator
    // has opened it.
    void Click(const std::string& path) {
        h.RunFrames(1);
        GameObject* found = GameObject::Find(path);
        ASSERT_NE(found, nullptr) << path;
        auto* button = found->GetComponent<platform::Button>();
        ASSERT_NE(button, nullptr) << path;
        ASSERT_TRUE(button->IsInteractable()) << path;
        button->Click();
    }

    gw::Menu* CurrentScreen() {
        auto* menus = Find("Canvas").GetComponent<gw::MenuManager>();
        return menus != nullptr ? menus->CurrentMenu.Get() : nullptr;
    }

    static std::optional<boss_fight::BossView> Boss(LevelGenerator& builder) {
        return boss_fight::View(builder.currentBoss.Get());
    }
};

TEST_F(RunEndToEndTest, AScriptedRunFliesUsesAWeaponMeetsItsBossAndGoesOnToStageTwo) {
    StageSetup setup;
    setup.levels.bombLvl = 1;  // bought in the hangar, so the weapon screen offers it
    setup.purse.bomb = 1;      // and one charge to use
    PlaneManager& plane = StartRun(setup);
    TovikPlane::health = TovikPlane::healthStart = kToughPlane;
    LevelGenerator& builder = *LevelGenerator::Instance();
    EXPECT_EQ(LevelGenerator::currentBossPlaneLevel, 2) << "the stage-1 boss is prepared a level up";

    // The start circle, through the interface camera.
    StartPlay();
    EXPECT_TRUE(PopUpHandler::gameStarted);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);

    // Fly: hold low and steer.
    h.Press(540.0f, 300.0f);
    h.Move(700.0f, 320.0f);
    h.Run(1.0f);
    h.Move(380.0f, 360.0f);
    h.Run(1.0f);
    EXPECT_GT(plane.shotsFired(), 0);

    // Lifting the finger slows time and opens the weapon screen.
    h.Release();
    EXPECT_FLOAT_EQ(timeScale(), PlaneManager::kSlowTimeScale);
    EXPECT_TRUE(SlowTimeScreenOpen());

    // The bomb's use control spends the charge, brings normal time back and
    // drops the bomb where the plane is.
    Click("PowerUpBombHolder/AnimationHolder/ButtonUse");
    EXPECT_EQ(TovikPlane::bombWeaponNumber, 0);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    ASSERT_TRUE(plane.weaponBomb);
    EXPECT_TRUE(plane.weaponBomb->activeSelf());
    EXPECT_EQ(plane.activeWeapon.Get(), plane.weaponBomb.Get());
    ASSERT_TRUE(h.RunUntil([&plane] { return !plane.activeWeapon; }, 5.0f));
    EXPECT_FALSE(plane.weaponBomb->activeSelf());
    EXPECT_EQ(plane.dontSlowTime, gw::SlowTime::Allowed);

    // Lift again, then hold: back to normal speed.
    h.Press(540.0f, 300.0f);
    h.RunFrames(2);
    h.Release();
    ASSERT_FLOAT_EQ(timeScale(), PlaneManager::kSlowTimeScale);
    h.Press(540.0f, 300.0f);
    ASSERT_TRUE(h.RunUntil([this] { return timeScale() == 1.0f; }, 1.0f));
    EXPECT_FALSE(SlowTimeScreenOpen());

    // Keep flying until boss time and the summons.
    ASSERT_TRUE(h.RunUntil([] { return GameManager::Instance()->bossTime; }, 120.0f));
    ASSERT_TRUE(h.RunUntil([&builder] { return builder.bossSummoned(); }, 60.0f));
    EXPECT_TRUE(plane.bossTimePart);
    const nlohmann::json report = app::BuildRunReport(h.engine(), {}, {});
    EXPECT_TRUE(report["play"]["bossTime"].get<bool>());
    EXPECT_TRUE(report["play"]["bossSummoned"].get<bool>());
    ASSERT_TRUE(h.RunUntil([&builder] { return Boss(builder).has_value() && Boss(builder)->bossCanMove; }, 20.0f));
    EXPECT_FALSE(plane.bossTimePart) << "the boss in place hands the controls back";
    EXPECT_FLOAT_EQ(timeScale(), 1.0f) << "the finger is still down";

    // The test beats the boss part by part; the guns are stopped and the sky
    // cleared so that no kill or pick-up muddles the bonus.
    plane.isShooting = false;
    ClearTheSky();
    h.RunFrames(2);
    ASSERT_TRUE(boss_fight::BeatTheBoss(h, builder, 30.0f));
    EXPECT_EQ(boss_fight::RunToTheStageClear(h, builder, 15.0f), 200 * 1);
    ASSERT_TRUE(builder.stageCleared);

    const int score = TovikPlane::score;
    const int stars = TovikPlane::stars;
    // Stage 1's objects go with their scene: from here on they are looked up again.
    const platform::Ref<LevelGenerator> stageOneBuilder(builder);
    ASSERT_TRUE(h.RunUntil([this] { return h.engine().sceneLoads().size() >= 2; }, 10.0f));
    h.RunFrames(1);

    // The next stage scene, the run carried into it.
    EXPECT_EQ(LevelGenerator::currentStage, 2);
    EXPECT_GE(h.engine().activeSceneBuildIndex(), 2);
    EXPECT_FALSE(stageOneBuilder) << "stage 1's builder outlived its scene";
    ASSERT_NE(LevelGenerator::Instance(), nullptr);
    EXPECT_EQ(TovikPlane::score, score);
    EXPECT_EQ(TovikPlane::stars, stars);
    EXPECT_EQ(TovikPlane::bombWeaponNumber, 0);
    EXPECT_EQ(LevelGenerator::terrainsPassed, 0);
    EXPECT_EQ(LevelGenerator::currentBossPlaneLevel, 2);
    const std::optional<gw::Purse> saved = gw::ReadPurseRecord(h.prefs());
    ASSERT_TRUE(saved.has_value()) << "the stage clear saves the purse";
    EXPECT_EQ(saved->stars, stars);
}

TEST_F(RunEndToEndTest, ARunLostTwiceOffersToKeepPlayingOnceThenEndsOnTheGameOverScreen) {
    StageSetup setup;
    setup.purse.stars = 70;
    setup.purse.highScore = 5;
    PlaneManager& plane = StartRun(setup);
    StartPlay();
    h.Press(540.0f, 300.0f);
    h.Run(3.0f);

    // The first loss: the offer, priced for stage 1 with nothing passed yet.
    ASSERT_GT(TovikPlane::health, 0);
    TovikPlane::Instance()->TakeDamage(kToughPlane);
    EXPECT_EQ(TovikPlane::health, 0);
    EXPECT_EQ(PopUpHandler::popupType, gw::PopupType::KeepPlaying);
    EXPECT_EQ(CurrentScreen(), popUps().keepPlayingMenu.Get());
    EXPECT_FALSE(plane.gameActive);
    const int price = gw::KeepPlayingPrice(LevelGenerator::terrainsPassed, 1);
    EXPECT_EQ(Find(PopUpHandler::kKeepPlayingPriceText).GetComponent<platform::Text>()->text, std::to_string(price));

    // Paid for in stars: the plane flies back in with full health.
    const int starsBefore = TovikPlane::stars;
    ASSERT_GE(starsBefore, price);
    Click("KeepPlayingPopUp/AnimationHolder/PopUpHolder/AnimationHolder/ButtonKeepPlaying");
    EXPECT_EQ(TovikPlane::stars, starsBefore - price);
    EXPECT_EQ(TovikPlane::health, TovikPlane::healthStart);
    ASSERT_TRUE(h.RunUntil([&plane] { return !plane.flyInRunning(); }, 5.0f));
    EXPECT_TRUE(plane.gameActive);
    h.Run(2.0f);
    TovikPlane::Instance()->AddScore(40);  // a score that beats the stored best

    // The second loss: no offer this time, the game over with the records saved.
    TovikPlane::Instance()->TakeDamage(kToughPlane);
    EXPECT_EQ(PopUpHandler::popupType, gw::PopupType::GameOver);
    EXPECT_EQ(CurrentScreen(), popUps().gameOverMenu.Get());
    EXPECT_EQ(TovikPlane::highScore, TovikPlane::score);
    EXPECT_EQ(Find(PopUpHandler::kGameOverScoreText).GetComponent<platform::Text>()->text,
              std::to_string(TovikPlane::score));
    ASSERT_TRUE(h.prefs().HasKey(gw::kPurseRecordKey));
    const std::optional<gw::Purse> saved = gw::ReadPurseRecord(h.prefs());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->stars, TovikPlane::stars);
    EXPECT_EQ(saved->highScore, TovikPlane::score);
    EXPECT_GT(saved->highScore, 5);

    // The game-over screen stays; nothing reopens the offer.
    h.Run(1.0f);
    EXPECT_EQ(PopUpHandler::popupType, gw::PopupType::GameOver);
}

TEST_F(RunEndToEndTest, APlaneAtNoHealthTakesTheKeepPlayingVideoAndFliesOn) {
    StageSetup setup;
    setup.purse.stars = 0;  // no stars for the price: the video is the way on
    PlaneManager& plane = StartRun(setup);
    StartPlay();
    h.Press(540.0f, 300.0f);
    h.Run(3.0f);
    TovikPlane::Instance()->TakeDamage(kToughPlane);
    ASSERT_EQ(TovikPlane::health, 0);
    ASSERT_EQ(CurrentScreen(), popUps().keepPlayingMenu.Get());
    h.Run(1.0f);
    Click(PopUpHandler::kVideoButton);
    ASSERT_TRUE(h.RunUntil([] { return TovikPlane::health == TovikPlane::healthStart; }, 5.0f));
    ASSERT_TRUE(h.RunUntil([&plane] { return plane.gameActive && !plane.flyInRunning(); }, 8.0f));
    EXPECT_EQ(TovikPlane::stars, 0);
}

// ---------------------------------------------------------------- through the runner, by touch alone

// The example script, played by the runner as a person would run it: only
// touches and the back key, at screen positions, on a copy of the example
// store. The report tells which buttons the finger clicked and which screens
// came up; the store keeps what was written on leaving.
TEST(ScriptedRunTest, LiftBuyAndUseABombPauseLoseTwiceAndGoBackToTheMainMenu) {
    namespace fs = std::filesystem;
    gw::ResetProcessState();
    platform::Log::SetEcho(false);
    const fs::path dir = fs::temp_directory_path() / ("gw-scripted-run-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path store = dir / "preferences.json";
    const std::string examples = std::string(GW_RESOURCE_DIR) + "/examples/";
    fs::copy_file(examples + "bomb-and-stars.json", store, fs::copy_options::overwrite_existing);
    {
        const platform::Preferences before(store);
        const std::optional<gw::Purse> purse = gw::ReadPurseRecord(before);
        ASSERT_TRUE(purse.has_value());
        ASSERT_EQ(purse->stars, 1000);
        ASSERT_EQ(purse->bomb, 0);
    }

    const std::string input = examples + "weapon-pause-and-two-losses.txt";
    const std::string storeArg = store.string();
    const std::vector<std::string_view> args{"--scene", "1",       "--input", input,   "--prefs",
                                             storeArg,  "--seconds", "75",    "--report", "-"};
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(app::RunSimCommand(args, out, err), 0) << err.str();
    const nlohmann::json report = nlohmann::json::parse(out.str());
    EXPECT_EQ(report["log"]["errors"], 0);

    std::vector<std::string> clicked;
    for (const auto& button : report["buttons"]) clicked.push_back(button["name"]);
    EXPECT_EQ(clicked, (std::vector<std::string>{"ButtonResume", "ButtonBuy", "ButtonUse", "ButtonPause", "ButtonPause",
                                                 "ButtonKeepPlaying", "ButtonMainMenu"}));
    ASSERT_EQ(report["buttons"].size(), 7u);
    EXPECT_EQ(report["buttons"][1]["path"],
              "Canvas/SlowTimeScreen/AnimationHolder/PowerUpBombHolder/AnimationHolder/ButtonBuy");
    EXPECT_EQ(report["buttons"][3]["path"], "Canvas/InRunDisplay/ButtonPause");

    // The screens in the order they came up (the run starts on a cleared screen or the display).
    std::vector<std::string> shown;
    for (const auto& panel : report["panels"]) shown.push_back(panel["name"]);
    const std::vector<std::string> expected{"SlowTimeScreen", "PausePopUp",       "SlowTimeScreen", "InRunDisplay",
                                            "SlowTimeScreen", "InRunDisplay",     "KeepPlayingPopUp",
                                            "InRunDisplay",   "GameOverPopUp",    "MainMenu"};
    ASSERT_GE(shown.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(shown.end() - static_cast<std::ptrdiff_t>(expected.size()), shown.end()),
              expected)
        << report["panels"].dump();
    EXPECT_EQ(report["panels"].back()["scene"], "MainScene");
    EXPECT_EQ(report["scenes"].back()["name"], "MainScene");

    // What the store holds is the purse written on the way out: the bomb
    // bought and used, the stars paid for it and for keeping playing.
    const platform::Preferences after(store);
    const std::optional<gw::Purse> purse = gw::ReadPurseRecord(after);
    ASSERT_TRUE(purse.has_value());
    EXPECT_EQ(purse->bomb, 0);
    EXPECT_EQ(purse->stars, report["play"]["stars"].get<int>());
    EXPECT_LT(purse->stars, 1000 - 600);
    EXPECT_EQ(purse->highScore, report["play"]["score"].get<int>());
    EXPECT_GT(purse->highScore, 0);

    fs::remove_all(dir);
    platform::Log::SetEcho(true);
}

}  // namespace
