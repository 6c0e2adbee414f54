#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/InputScript.h"
#include "app/RunOutcome.h"
#include "app/SimOptions.h"

namespace platform {
class Engine;
class SceneCatalog;
}  // namespace platform

namespace app {

inline constexpr int kExitOk = 0;
inline constexpr int kExitRunFailed = 1;  // a file could not be read or written, or the input is malformed
inline constexpr int kExitUsage = 2;      // the command line is wrong

// The whole of gruffwhisk-sim: `args` without the program name. The report
// with "--report -" and the --help text go to `out`; problems go to `err`,
// one line each. Never throws.
int RunSimCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

// What another front end of the runner (the desktop window) changes in it;
// whatever is left empty runs as gruffwhisk-sim does. Everything else, the
// options, the files, the engine's set-up and the report, stays the same.
struct RunHooks {
    std::string program = "gruffwhisk-sim";  // names the messages
    // The start scene when --scene is not given.
    std::function<std::optional<std::string>(const platform::SceneCatalog&)> defaultScene;
    // Plays the run in place of the fixed-frame loop, the start scene loaded;
    // `afterFrame` must run after every frame (the report and the summary
    // watch the run through it).
    std::function<RunOutcome(platform::Engine&, std::span<const InputEvent>, const SimOptions&,
                             const std::function<void()>& afterFrame)>
        play;
    // After the run, before the report: a status other than kExitOk ends the
    // command with it; `err` takes the reason, one line.
    std::function<int(platform::Engine&, const RunOutcome&, std::ostream& err)> finish;
};
int RunSimCommand(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
                  const RunHooks& hooks);

}  // namespace app
