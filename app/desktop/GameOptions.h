#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/SimOptions.h"

namespace app {

// The command line of gruffwhisk, the game in a window. Its own options are
// taken out here; the rest are the runner's (gruffwhisk-sim's), checked by
// the runner's parser and passed on to it as they were written.
struct GameOptions {
    std::vector<std::string> runArgs;  // the runner's options, in their order
    SimOptions run;                    // the same, parsed
    bool offscreen = false;
    std::optional<std::filesystem::path> screenshot;
    int width = 540;
    int height = 960;
    bool mute = false;
    bool help = false;
    // Which of the runner's options were written: in a window the run lasts
    // until it is closed, at the frame time it measures, unless they are.
    bool secondsGiven = false;
    bool frameTimeGiven = false;
    bool inputGiven = false;
    bool reportGiven = false;
};

inline constexpr int kMinWindowSide = 90;
inline constexpr int kMaxWindowSide = 8192;

std::variant<GameOptions, SimOptionsError> ParseGameOptions(std::span<const std::string_view> args);

std::string GameUsage();

}  // namespace app
