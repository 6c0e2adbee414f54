#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/DateTime.h"

namespace app {

// The command line of gruffwhisk-sim, checked but not yet acted on: files are
// not opened and the scene is not looked up here.
struct SimOptions {
    std::optional<std::string> scene;  // a name, or all digits for a build index; none: the default
    double seconds = 10.0;
    std::uint64_t seed = 0;
    std::optional<std::filesystem::path> inputFile;
    std::optional<std::filesystem::path> prefsFile;  // none: the game's usual store
    std::optional<std::string> report;               // a path, or "-" for stdout; none: no report
    double frameTime = 1.0 / 60.0;
    // The phone's clock at the start, running on from there; none: the system's.
    std::optional<platform::DateTime> clock;
    bool flight = false;   // the runner's built-in flight is the input (see BuiltInFlight.h)
    bool summary = false;  // a few lines for a person on stdout after the run
    bool help = false;

    friend bool operator==(const SimOptions&, const SimOptions&) = default;
};

struct SimOptionsError {
    std::string message;
};

// A run may not exceed this many frames (at 1/60 s, about 190 days): beyond
// it a mistyped --seconds would just hang the runner.
inline constexpr std::uint64_t kMaxRunFrames = 1'000'000'000;

// The value of the flag at args[i], written "--name=value" or "--name value";
// empty when it has none. A following flag is never taken as the value
// ("--report --seed 3" lacks the report's path). Moves i past a value it read.
std::string_view FlagValue(std::span<const std::string_view> args, std::size_t& i);

// `args` without the program name. Each flag takes its value as the next
// argument or after '=' (`--seed 3`, `--seed=3`), at most once; --flight and
// --summary take none. --help (or -h) stops the parse with `help` set.
// --flight starts on stage scene 1 and runs the flight's length unless
// --scene or --seconds say otherwise.
std::variant<SimOptions, SimOptionsError> ParseSimOptions(std::span<const std::string_view> args);

std::string SimUsage();

}  // namespace app
