#pragma once

#include <span>

#include <nlohmann/json.hpp>

#include "app/RunOutcome.h"
#include "platform/Log.h"

namespace platform {
class Engine;
}

namespace app {

// The report of a finished run, from the engine's state, the runner's
// outcome and the log lines written during the run:
//   {"scenes": [{"name", "index", "time"}...], "frames", "seconds", "seed",
//    "preferences": {...}, "quit", "log": {"errors", "warnings"}}
// Every section of the report is added here, so the report has one shape.
nlohmann::json BuildRunReport(platform::Engine& engine, const RunOutcome& outcome,
                              std::span<const platform::LogEntry> log);

}  // namespace app
