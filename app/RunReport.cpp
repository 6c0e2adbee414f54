#include "app/RunReport.h"

#include <algorithm>

#include "platform/Engine.h"

namespace app {

nlohmann::json BuildRunReport(platform::Engine& engine, const RunOutcome& outcome,
                              std::span<const platform::LogEntry> log) {
    nlohmann::json scenes = nlohmann::json::array();
    for (const platform::SceneLoadRecord& load : engine.sceneLoads()) {
        scenes.push_back({{"name", load.name}, {"index", load.buildIndex}, {"time", load.time}});
    }
    const auto count = [&](platform::LogLevel level) {
        return std::count_if(log.begin(), log.end(), [level](const platform::LogEntry& e) { return e.level == level; });
    };
    return {
        {"scenes", std::move(scenes)},
        {"frames", outcome.frames},
        {"seconds", outcome.seconds},
        {"seed", engine.config().seed},
        {"preferences", engine.preferences().ToJson()},
        {"quit", outcome.quit},
        {"log", {{"errors", count(platform::LogLevel::Error)}, {"warnings", count(platform::LogLevel::Warning)}}},
    };
}

}  // namespace app
