/*
 * Builds the JSON report of a run and checks its sections and values. Scenes, seed, preferences,
 * phone, ads and clicked buttons are read from the engine, while frames, seconds, quit, log counts
 * and panels are arguments that are reported as given. The log counts come from CountLog, which
 * reads the process-wide log and so has a test of its own.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/RunReport.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/World.h"

namespace {

TEST(RunReportTest, ReportsTheEngineStateAndTheOutcome) {
    platform::EngineConfig config;
    config.seed = 42;
    platform::Engine engine(config);
    engine.scenes().Add("First", 0, [](platform::World&) {});
    engine.scenes().Add("Second", -1, [](platform::World&) {});
    ASSERT_TRUE(engine.LoadSceneNow("First"));
    // The first scene is loaded before any step and so gets time 0.0. The two steps move the
    // clock, which gives the second scene a later time.
    engine.Step();
    engine.Step();
    ASSERT_TRUE(engine.LoadSceneNow("Second"));
    engine.preferences().SetInt("runs", 3);
    engine.preferences().SetString("name", "tovik");

    engine.phone().ShowToast("Hello");
    const nlohmann::json report =
        app::BuildRunReport(engine, {.frames = 2, .seconds = 0.5, .quit = true}, {.errors = 1, .warnings = 2});

    std::set<std::string> keys;
    for (const auto& item : report.items()) keys.insert(item.key());
    // The whole set of keys is compared, so an unexpected section fails like a missing one, and a
    // new section has to be added here.
    EXPECT_EQ(keys, (std::set<std::string>{"scenes", "frames", "seconds", "seed", "preferences", "quit", "log", "phone",
                                           "ads", "web", "buttons", "panels", "play"}));

    ASSERT_EQ(report["scenes"].size(), 2u);
    EXPECT_EQ(report["scenes"][0], (nlohmann::json{{"name", "First"}, {"index", 0}, {"time", 0.0}}));
    EXPECT_EQ(report["scenes"][1]["name"], "Second");
    EXPECT_EQ(report["scenes"][1]["index"], -1);
    // Exact equality of doubles holds because no step follows the second load, so the clock still
    // stands where it was.
    EXPECT_EQ(report["scenes"][1]["time"].get<double>(), engine.time().unscaledTime);
    EXPECT_EQ(report["frames"], 2);
    EXPECT_EQ(report["seconds"], 0.5);
    EXPECT_EQ(report["seed"], 42);
    EXPECT_EQ(report["preferences"], (nlohmann::json{{"name", "tovik"}, {"runs", 3}}));
    EXPECT_EQ(report["quit"], true);
    EXPECT_EQ(report["log"], (nlohmann::json{{"errors", 1}, {"warnings", 2}}));
    // The section is searched as text, which leaves open under which key the toast is stored.
    EXPECT_NE(report["phone"].dump().find("Hello"), std::string::npos);
    EXPECT_TRUE(report["ads"].contains("network"));
    EXPECT_TRUE(report["ads"].contains("video"));
}

TEST(RunReportTest, CountsEveryLogLineOfTheRunEvenPastTheKeptRecord) {
    // The counts belong to the process, so warnings left by earlier tests would be added to the
    // 10005 expected here.
    platform::Log::Clear();
    platform::Log::SetEcho(false);
    for (int i = 0; i < 10005; ++i) platform::Log::Warning("again");
    platform::Log::Error("once");
    const app::LogCounts counts = app::CountLog();
    EXPECT_EQ(counts.warnings, 10005u);
    EXPECT_EQ(counts.errors, 1u);
    platform::Log::Clear();
    platform::Log::SetEcho(true);
}

TEST(RunReportTest, EmptyRunHasEmptySectionsNotMissingOnes) {
    platform::Engine engine;
    const nlohmann::json report = app::BuildRunReport(engine, {}, {});
    // Indexing a const json object with a key it lacks is undefined behaviour, so a reader needs
    // the section to be there even when it has no entries.
    EXPECT_TRUE(report["scenes"].is_array());
    EXPECT_TRUE(report["scenes"].empty());
    EXPECT_TRUE(report["preferences"].is_object());
    EXPECT_EQ(report["frames"], 0);
    EXPECT_EQ(report["quit"], false);
    EXPECT_EQ(report["log"], (nlohmann::json{{"errors", 0}, {"warnings", 0}}));
}

}  // namespace

namespace {

TEST(RunReportTest, ListsTheButtonsTheFingerClickedAndThePanelsShown) {
    platform::Engine engine;
    engine.scenes().Add("Buttons", 0, [](platform::World& world) {
        platform::GameObject& canvas = world.Create("Canvas");
        canvas.AddComponent<platform::RectTransform>();
        canvas.AddComponent<platform::Canvas>();
        platform::GameObject& play = world.Create("Play", &canvas.transform());
        play.AddComponent<platform::RectTransform>().sizeDelta = {300, 300};
        play.AddComponent<platform::Image>();
        play.AddComponent<platform::Button>();
    });
    ASSERT_TRUE(engine.LoadSceneNow("Buttons"));
    engine.Step();
    engine.input().QueuePress({540, 960});
    engine.Step();
    // Press and release are queued for separate steps. The click is counted at the release, in the
    // third step, so its reported time is three times the frame time.
    engine.input().QueueRelease();
    engine.Step();
    // A click made by code is no finger's.
    engine.world().Find("Play")->GetComponent<platform::Button>()->Click();

    // The panels name a scene that this engine never loaded, and they still appear unchanged and
    // in this order: the report copies the list and does not compare it with the engine.
    const std::vector<app::PanelShown> panels{{"MainMenu", "MainScene", 0.5}, {"ShopMenu", "MainScene", 2.0}};
    const nlohmann::json report = app::BuildRunReport(engine, {}, {}, panels);
    EXPECT_EQ(report["buttons"], (nlohmann::json::array({{{"name", "Play"}, {"path", "Canvas/Play"},
                                                          {"time", 3.0 * engine.config().frameTime}}})));
    EXPECT_EQ(report["panels"],
              (nlohmann::json::array({{{"name", "MainMenu"}, {"scene", "MainScene"}, {"time", 0.5}},
                                      {{"name", "ShopMenu"}, {"scene", "MainScene"}, {"time", 2.0}}})));
}

}  // namespace
