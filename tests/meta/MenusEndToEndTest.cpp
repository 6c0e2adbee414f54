/*
 * Follows one purse of stars through the menus and into a stage, first by calling the scenes'
 * buttons directly and then by running the command-line runner on an example script. The first
 * test checks the statics and texts after each step, so its steps depend on one another: the
 * purchase sets the balance the checkpoint is paid from, and the run's stars are added to what
 * remains. The second test sees only the runner's JSON report. The stage scene is drawn from a
 * range, so both tests accept any build index from 2 to 7.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/SimCommand.h"

#include "content/Content.h"
#include "core/plane/TovikPlane.h"
#include "core/profile/SaveStrings.h"
#include "core/screens/PopUpHandler.h"
#include "core/stage/LevelGenerator.h"
#include "core/stage/StageRules.h"
#include "platform/Engine.h"
#include "tests/meta/MainSceneFixture.h"

// The hangar and the stage map on the real scenes: a purchase through its
// pop-up, a paid checkpoint run into a real stage scene, and back.

namespace {

using gw::LevelGenerator;
using gw::Shop;
using gw::TovikPlane;

class MenusEndToEndTest : public gwtest::MainSceneTest {
protected:
    // Registers every scene, because the checkpoint leaves the main scene for a stage scene. The
    // base class calls this from SetUp, not from its constructor, so the override takes effect.
    void Register(platform::Engine& engine) override { content::RegisterAll(engine); }

    bool InScene(const std::string& name) { return platform::SceneManager::GetActiveSceneName() == name; }
    // Takes a path for the global search, where the inherited Click starts from the canvas. It
    // also insists that the button is interactable, since calling Click directly bypasses the
    // touch input.
    void ClickAnywhere(const std::string& path) {
        h().RunFrames(1);
        platform::GameObject* found = platform::GameObject::Find(path);
        ASSERT_NE(found, nullptr) << path;
        ASSERT_TRUE(found->GetComponent<platform::Button>()->IsInteractable()) << path;
        found->GetComponent<platform::Button>()->Click();
    }
};

TEST_F(MenusEndToEndTest, BuyArmorStartAtStageFiveAndComeBackWithTheRunsStars) {
    // The stars run through the whole test: 1800 - 200 for the armor = 1600, - 800 for stage 5 =
    // 800, + 250 from the run = 1050.
    Store({}, {.stars = 1800, .highScore = 40});
    gw::WriteHighestStage(h().prefs(), 5);
    Start();

    // The hangar: the armor's first tap brings its pop-up, whose button buys it.
    OpenHangar();
    Buy("Armor");
    Click("ShopMenu/ExplanationPopUp/AnimationHolder/ButtonBuy");
    EXPECT_EQ(Hangar().currentStateArmor, 1);
    EXPECT_EQ(Shop::stars, 1600);
    // Gives the panel animations time to play before the next button is clicked.
    h().Run(0.5f);

    // The map: stage 5 costs 800.
    Click("ShopMenu/ButtonBack");
    h().Run(0.5f);
    Click("MainMenu/ButtonPlay");
    h().Run(0.5f);
    Click("CheckpointHolder/AnimationHolder/ScrollView/Content/Checkpoints/Checkpoint5");
    // Waits for the active scene's name to change rather than for a fixed number of frames, and
    // gives up at the limit.
    ASSERT_TRUE(h().RunUntil([this] { return !InScene("MainScene"); }, 5.0f));
    h().RunFrames(1);

    const int scene = platform::SceneManager::GetActiveSceneBuildIndex();
    EXPECT_GE(scene, 2);
    EXPECT_LE(scene, 7);
    EXPECT_EQ(LevelGenerator::currentStage, 5);
    EXPECT_EQ(LevelGenerator::currentBossPlaneLevel, 3);
    // The armor bought in the hangar has to arrive in the plane's own statics, as do the remaining
    // stars and the high score stored at the start.
    EXPECT_EQ(TovikPlane::armorLvl, 1);
    EXPECT_EQ(TovikPlane::stars, 800);
    EXPECT_EQ(TovikPlane::highScore, 40);

    // The run collects stars, ends, and goes back to the menus.
    TovikPlane::AddStars(250);
    gw::PopUpHandler::Instance()->ShowGameOverScreen();
    ClickAnywhere("GameOverPopUp/AnimationHolder/ButtonMainMenu");
    ASSERT_TRUE(h().RunUntil([this] { return InScene("MainScene"); }, 5.0f));
    h().RunFrames(1);

    // The hangar's static is checked here and the text on screen below, which is read only after
    // the hangar has been opened.
    EXPECT_EQ(Shop::stars, 1050);
    EXPECT_EQ(Hangar().currentStateArmor, 1);
    OpenHangar();
    EXPECT_EQ(TextOf("ShopMenu/HeaderShop/AnimationHolder/StarsNumber/StarsNumberShopText"), "1050");
}

}  // namespace

// ---------------------------------------------------------------- through the runner, by touch alone

namespace {

// The example script on a copy of the example store, as README shows it.
TEST(HangarAndCheckpointScriptTest, BuysTheArmorAndStartsAtStageFiveInADrawnScene) {
    namespace fs = std::filesystem;
    // This test has no fixture, so it resets the statics and silences the log itself, and turns
    // the echo back on at the end.
    gw::ResetProcessState();
    platform::Log::SetEcho(false);
    const fs::path dir = fs::temp_directory_path() / ("gw-hangar-script-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path store = dir / "preferences.json";
    const std::string examples = std::string(GW_RESOURCE_DIR) + "/examples/";
    // The run works on a copy, so whatever it saves leaves the example store as it was.
    // Overwriting allows for a file left in a folder of the same name.
    fs::copy_file(examples + "hangar-and-checkpoint.json", store, fs::copy_options::overwrite_existing);

    const std::string input = examples + "hangar-and-checkpoint.txt";
    // The arguments are string views, which own no text. The path therefore needs a named string
    // that lives until the runner returns; a view of the temporary from store.string() would
    // dangle.
    const std::string storeArg = store.string();
    const std::vector<std::string_view> args{"--scene", "MainScene", "--input", input,     "--prefs",
                                             storeArg,  "--seconds", "9",       "--report", "-"};
    std::ostringstream out;
    std::ostringstream err;
    // The errors go into the failure message, while the report, requested with "-", arrives in the
    // other stream and is parsed from there.
    ASSERT_EQ(app::RunSimCommand(args, out, err), 0) << err.str();
    const nlohmann::json report = nlohmann::json::parse(out.str());
    EXPECT_EQ(report["log"]["errors"], 0);

    std::vector<std::string> clicked;
    for (const auto& button : report["buttons"]) clicked.push_back(button["name"]);
    // The exact list shows that each scripted touch hit its button, once and in order.
    EXPECT_EQ(clicked, (std::vector<std::string>{"ButtonShop", "UpgradeArmorButton", "ButtonBuy", "ButtonBack",
                                                 "ButtonPlay", "Checkpoint5"}));

    ASSERT_EQ(report["scenes"].size(), 2u);
    EXPECT_EQ(report["scenes"][0]["name"], "MainScene");
    const int drawn = report["scenes"][1]["index"];
    EXPECT_GE(drawn, 2);
    EXPECT_LE(drawn, 7);
    EXPECT_EQ(report["play"]["stage"], 5);

    const auto& prefs = report["preferences"];
    // The expected records are built with the game's own encoders, so this test does not depend on
    // how they are written in the store.
    EXPECT_EQ(prefs["Sarma"], gw::EncodeUpgradeLevels({.armorLvl = 1}));
    EXPECT_EQ(prefs["Uzengije"], gw::EncodePurse({.stars = 1000}));
    EXPECT_EQ(prefs["NumOfPlays"], 1);
    EXPECT_TRUE(prefs.contains("VremeQuit"));

    int interstitials = 0;
    // Each comparison adds 0 or 1, so the sum is the number of interstitials shown in the whole
    // run.
    for (const auto& call : report["ads"]["network"]["calls"]) interstitials += call["call"] == "Interstitial.Show";
    EXPECT_EQ(interstitials, 1);

    fs::remove_all(dir);
    platform::Log::SetEcho(true);
}

}  // namespace
