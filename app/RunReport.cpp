#include "app/RunReport.h"

#include "platform/Engine.h"

namespace app {

LogCounts CountLog() {
    return {platform::Log::Count(platform::LogLevel::Error), platform::Log::Count(platform::LogLevel::Warning)};
}

nlohmann::json BuildRunReport(platform::Engine& engine, const RunOutcome& outcome, const LogCounts& log) {
    nlohmann::json scenes = nlohmann::json::array();
    for (const platform::SceneLoadRecord& load : engine.sceneLoads()) {
        scenes.push_back({{"name", load.name}, {"index", load.buildIndex}, {"time", load.time}});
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
    };
}

}  // namespace app
