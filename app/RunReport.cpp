#include "app/RunReport.h"

#include "core/plane/PlaneManager.h"
#include "core/plane/TovikPlane.h"
#include "core/stage/GameManager.h"
#include "core/stage/LevelGenerator.h"
#include "platform/Engine.h"

namespace app {

namespace {

// The run in the stage scene the runner ended in; started false and no shots
// anywhere else. The profile here is the one in play: the store holds what
// was last saved.
nlohmann::json PlaySection(platform::Engine& engine) {
    // Looked up in this engine's world, never through a cache another engine may have left.
    const gw::PlaneManager* plane = engine.world().FindObjectOfType<gw::PlaneManager>();
    const gw::GameManager* rig = engine.world().FindObjectOfType<gw::GameManager>();
    const gw::LevelGenerator* builder = engine.world().FindObjectOfType<gw::LevelGenerator>();
    return {
        {"started", plane != nullptr && plane->playStarted()},
        {"shotsFired", plane != nullptr ? plane->shotsFired() : 0},
        {"stage", gw::LevelGenerator::currentStage},
        {"stars", gw::TovikPlane::stars},
        {"score", gw::TovikPlane::score},
        {"terrainsPassed", gw::LevelGenerator::terrainsPassed},
        // Boss time runs from the strip's call until the boss goes down; the
        // summons (the banner and the dialog) happen once it starts.
        {"bossTime", rig != nullptr && rig->bossTime},
        {"bossSummoned", builder != nullptr && builder->bossSummoned()},
    };
}

}  // namespace

LogCounts CountLog() {
    return {platform::Log::Count(platform::LogLevel::Error), platform::Log::Count(platform::LogLevel::Warning)};
}

nlohmann::json BuildRunReport(platform::Engine& engine, const RunOutcome& outcome, const LogCounts& log,
                              std::span<const PanelShown> panels) {
    nlohmann::json scenes = nlohmann::json::array();
    for (const platform::SceneLoadRecord& load : engine.sceneLoads()) {
        scenes.push_back({{"name", load.name}, {"index", load.buildIndex}, {"time", load.time}});
    }
    // The buttons the finger clicked, in order.
    nlohmann::json buttons = nlohmann::json::array();
    for (const platform::ButtonClick& click : engine.interfaceSystem().clicks()) {
        buttons.push_back({{"name", click.name}, {"path", click.path}, {"time", click.time}});
    }
    nlohmann::json shown = nlohmann::json::array();
    for (const PanelShown& panel : panels) {
        shown.push_back({{"name", panel.name}, {"scene", panel.scene}, {"time", panel.time}});
    }
    return {
        {"scenes", std::move(scenes)},
        {"frames", outcome.frames},
        {"seconds", outcome.seconds},
        {"seed", engine.config().seed},
        {"preferences", engine.preferences().ToJson()},
        {"quit", outcome.quit},
        {"log", {{"errors", log.errors}, {"warnings", log.warnings}}},
        {"phone", engine.phone().ToJson()},
        {"ads", {{"network", engine.ads().ToJson()}, {"video", engine.videoAds().ToJson()}}},
        {"web", engine.web().ToJson()},
        {"buttons", std::move(buttons)},
        {"panels", std::move(shown)},
        {"play", PlaySection(engine)},
    };
}

}  // namespace app
