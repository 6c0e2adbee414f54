#pragma once

#include <cstddef>
#include <span>

#include <nlohmann/json.hpp>

#include "app/PanelWatch.h"
#include "app/RunOutcome.h"
#include "platform/Log.h"

namespace platform {
class Engine;
}

namespace app {

struct LogCounts {
    std::size_t errors = 0;
    std::size_t warnings = 0;
};

// The log lines of each level written since the run began.
LogCounts CountLog();

// The report of a finished run, from the engine's state, the runner's
// outcome, the log counts of the run and the panels it saw come up:
//   {"scenes": [{"name", "index", "time"}...], "frames", "seconds", "seed",
//    "preferences": {...}, "quit", "log": {"errors", "warnings"},
//    "phone": {...}, "ads": {"network": {...}, "video": {...}}, "web": {...},
//    "buttons": [{"name", "path", "time"}...], "panels": [{"name", "scene", "time"}...],
//    "play": {"started", "shotsFired", "stage", "stars", "score"}}
// Every section of the report is added here, so the report has one shape.
nlohmann::json BuildRunReport(platform::Engine& engine, const RunOutcome& outcome, const LogCounts& log,
                              std::span<const PanelShown> panels = {});

}  // namespace app
